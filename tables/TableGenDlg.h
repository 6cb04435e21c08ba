/*
 * Declares a dialog whose test kind and list texts are public fields.
 */
#pragma once

#include "math/CriterionKind.h"
#include "platform/gui/Dialog.h"

#include <string>

// The table generator dialog (template 131).
class CTableGenDlg : public zavrilon::Dialog {
public:
    explicit CTableGenDlg(zavrilon::Window* parent = nullptr);
    ~CTableGenDlg() override;

    // Holds a CriterionKind as an int; Student until set otherwise.
    int m_kind = Student;
    std::string m_dofList;
    std::string m_outputFile;
    std::string m_probabilityList;
};
