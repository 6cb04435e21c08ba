#include "desktop/about/AboutDlg.h"

#include "platform/gui/Shell.h"
#include "platform/language/Language.h"
#include "res/Templates.h"

using namespace zavrilon;

CAboutDlg::CAboutDlg(Window* parent) : Dialog(AboutDialogTemplate(), parent) {}

bool CAboutDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    Control* address = GetDlgItem(kAddressText);
    // No cursor and no background: the pointer is the link's to set, and the dialog's
    // background shows behind the text.
    const std::string linkClass = RegisterWindowClass(0, Cursor{}, BackgroundBrush::None);
    if (linkClass.empty()) {
        MessageBox(Translate("AboutDialog", "Can't create Link Window!"));
        return false;
    }
    // A tab stop, so that the keyboard reaches the link too.
    m_link.Create(linkClass, "Zavrilon_CInternetLink_InternetLinkWindow", kWsChild | kWsTabStop,
                  Rect{}, this, 0);
    m_link.m_url = address->GetWindowText();
    // The move lays the text out; the address and the font are in place by now.
    PlaceOver(m_link, kAddressText);
    return true;
}
