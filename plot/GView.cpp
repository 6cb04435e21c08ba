/*
 * Creates the child window and remembers its parent as the source of settings, provided the parent
 * is a CMainDlg.
 */
#include "plot/GView.h"

#include "app/MainDlg.h"

CGView::CGView() = default;
CGView::~CGView() = default;

bool CGView::Create(const std::string& className, const std::string& windowName, unsigned style,
                    const zavrilon::Rect& rect, zavrilon::Window* parent, int id) {
    const bool created = ChildWindow::Create(className, windowName, style, rect, parent, id);
    // Null after a failed creation or with a parent of another class, so m_settingsSource needs a
    // check before use.
    m_settingsSource = created ? dynamic_cast<CMainDlg*>(parent) : nullptr;
    return created;
}

void CGView::Rescale(bool, bool, bool) {}
void CGView::OnPaint() {}
void CGView::OnSize(int, int, int) {}
void CGView::OnLButtonDown(unsigned, zavrilon::Point) {}
void CGView::OnRButtonDown(unsigned, zavrilon::Point) {}
void CGView::OnLButtonDblClk(unsigned, zavrilon::Point) {}
