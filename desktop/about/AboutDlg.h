#pragma once

#include "desktop/about/InternetLink.h"
#include "platform/gui/Dialog.h"

// The About box: a picture, the product line and the home page as a working link.
class CAboutDlg : public zavrilon::Dialog {
public:
    explicit CAboutDlg(zavrilon::Window* parent = nullptr);

    CInternetLink m_link;

protected:
    bool OnInitDialog() override;
};
