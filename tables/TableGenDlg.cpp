/*
 * Builds the dialog by handing the shared table generator template to Dialog.
 */
#include "tables/TableGenDlg.h"

#include "res/Templates.h"

CTableGenDlg::CTableGenDlg(zavrilon::Window* parent) : Dialog(TableGeneratorTemplate(), parent) {}
CTableGenDlg::~CTableGenDlg() = default;
