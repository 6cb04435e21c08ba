#include "desktop/plot/GView.h"

#include "core/math/Criterion.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/DeviceContext.h"
#include "platform/gui/Shell.h"
#include "platform/language/Language.h"
#include "platform/paint/Picture.h"

using namespace zavrilon;

namespace {

// Hints over the two click areas.
constexpr int kXAxisTip = 1;
constexpr int kYAxisTip = 2;
// Pictures for print: twice the window's pixels.
constexpr double kPictureScale = 2;

// What a screen reader calls the plot.
std::string PlotName() {
    return Translate("Plot", "Density plot");
}

} // namespace

CGView::CGView() {
    SetWording(WindowWording());
}
CGView::~CGView() = default;

bool CGView::Create(const std::string& className, const std::string& windowName, unsigned style,
                    const Rect& rect, Window* parent, int id) {
    const bool created = ChildWindow::Create(className, windowName, style, rect, parent, id);
    m_settingsSource = created ? dynamic_cast<PlotSettingsSource*>(parent) : nullptr;
    if (created) {
        SetContextMenu({{kCopyPicture, Translate("Plot", "&Copy picture"), "Ctrl+C", false},
                        {kSavePicture, Translate("Plot", "&Save picture..."), "Ctrl+S", true}});
        SetAccessibleText(PlotName(), Description());
    }
    return created;
}

void CGView::Rescale(bool recomputeRanges, bool redraw, bool resample) {
    if (!m_settingsSource)
        return;
    // Only a fresh start from the peak takes the source's settings; zoom and size changes
    // go on with those the picture shows, so that a refused entry, which the source has
    // stored already, never reaches the picture. The shading stays only while it belongs
    // to the settings drawn.
    if (recomputeRanges && HasPower())
        SetPower(m_power);
    else if (recomputeRanges)
        Show(m_settingsSource->GetPlotSettings());
    else
        Refit(false, resample);
    Refreshed(redraw);
}

void CGView::ShowResult(const PlotResult& result) {
    if (!m_settingsSource)
        return;
    // Before the first paint the picture has no metrics yet: it takes the value then.
    if (m_firstPaint) {
        m_pendingResult = result;
        m_hasPendingResult = true;
        return;
    }
    SetResult(result);
    Refreshed(true);
}

void CGView::ShowPower(const PowerAnswer& answer) {
    if (!m_settingsSource)
        return;
    if (m_firstPaint) {
        m_pendingPower = answer;
        m_hasPendingPower = true;
        return;
    }
    SetPower(answer);
    Refreshed(true);
}

namespace {

Rect ToRect(const PlotRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

void CGView::Refreshed(bool redraw) {
    SetToolTip(kXAxisTip, ToRect(m_xAxisArea),
               Translate("Plot", "Left click widens the x range by 1, right click narrows it"));
    SetToolTip(kYAxisTip, ToRect(m_yAxisArea),
               Translate("Plot", "Left click raises the top of the density axis by 0.2, right "
                                 "click lowers it"));
    SetAccessibleText(PlotName(), Description());
    if (redraw)
        InvalidateAndUpdate();
}

void CGView::OnPaint() {
    PaintDC dc(*this);
    if (m_firstPaint) {
        m_firstPaint = false;
        Measure(dc);
        Rescale(true, false, true);
        if (m_hasPendingResult) {
            SetResult(m_pendingResult);
            Refreshed(false);
        }
        if (m_hasPendingPower) {
            SetPower(m_pendingPower);
            Refreshed(false);
        }
        m_hasPendingResult = false;
        m_hasPendingPower = false;
    }
    if (!m_settingsSource)
        return;
    Draw(dc);
    if (HasFocus())
        dc.DrawFocusRect({1, 1, m_width - 1, m_height - 1});
}

void CGView::OnSize(int type, int cx, int cy) {
    if (cx > 0 && cy > 0) {
        SetSize(cx, cy);
        // Once the plot is working, refit the scales and samples to the new size, keeping
        // the zoom, so that no stale or empty samples reach the next paint.
        if (!m_firstPaint)
            Rescale(false, false, true);
    }
    ChildWindow::OnSize(type, cx, cy);
}

void CGView::OnLButtonDown(unsigned, Point point) {
    if (!m_settingsSource)
        return;
    if (Press(point.x, point.y, false))
        Refreshed(true);
}

void CGView::OnRButtonDown(unsigned, Point point) {
    if (!m_settingsSource)
        return;
    if (Press(point.x, point.y, true))
        Refreshed(true);
}

// The plot's class has no double-click style, so a double click arrives as two presses.
void CGView::OnLButtonDblClk(unsigned, Point) {
    Default();
}

bool CGView::OnKeyDown(unsigned virtualKey) {
    if (!m_settingsSource || m_firstPaint)
        return false;
    bool stepped = false;
    switch (virtualKey) {
    case kVkRight:
    case kVkAdd:
        stepped = WidenX();
        break;
    case kVkLeft:
    case kVkSubtract:
        stepped = NarrowX();
        break;
    case kVkUp:
        stepped = RaiseY();
        break;
    case kVkDown:
        stepped = LowerY();
        break;
    case kVkHome:
        RestoreHome();
        stepped = true;
        break;
    default:
        // Return and Space go on to the dialog.
        return false;
    }
    if (stepped)
        Refreshed(true);
    // A step a bound refuses is still the plot's key.
    return true;
}

void CGView::OnSetFocus() {
    Invalidate();
}

void CGView::OnKillFocus() {
    Invalidate();
}

// Right clicks on the axis strips are zoom steps; elsewhere they open the menu.
bool CGView::OnContextMenu(Point point) {
    return !m_xAxisArea.Contains(point.x, point.y) && !m_yAxisArea.Contains(point.x, point.y);
}

void CGView::OnCommand(int id) {
    if (id == kCopyPicture)
        CopyPicture();
    else if (id == kSavePicture)
        SavePicture();
}

bool CGView::CopyPicture() {
    if (m_firstPaint || m_width <= 0 || m_height <= 0)
        return false;
    return CopyPictureToClipboard(m_width, m_height, kPictureScale, [this](DC& dc) { Draw(dc); });
}

bool CGView::WritePictureFile(const std::string& path, std::string& error, int width,
                              int height) const {
    // The picture's title in its file, as the plot's own title reads.
    std::string title = "Zavrilon";
    if (HasPower())
        title += ": " + Translate("PowerDialog", "Power and sample size");
    else if (m_shown.test)
        title += ": " + FillIn(Translate("Plot", "%1 criterion"),
                               {Translate("Result", m_shown.test->resultName)});
    if (width <= 0 || height <= 0 || (width == m_width && height == m_height))
        return WritePicture(
            path, m_width, m_height, kPictureScale, title, Description(),
            [this](DC& dc) { Draw(dc); }, error);
    // Another size: the same view laid out again in a picture of its own.
    PlotPicture picture;
    static_cast<PlotModel&>(picture) = *this;
    picture.SetSize(width, height);
    picture.Refit(false, true);
    return WritePicture(
        path, width, height, kPictureScale, title, picture.Description(),
        [&picture](DC& dc) {
            picture.Measure(dc);
            picture.Refit(false, true);
            picture.Draw(dc);
        },
        error);
}

void CGView::SavePicture() {
    if (m_firstPaint || m_width <= 0 || m_height <= 0)
        return;
    SaveFileRequest request;
    request.defaultExtension = "png";
    request.initialName = HasPower() ? "power.png" : "density.png";
    request.filter = Translate("Plot", "PNG picture") + " (*.png)|*.png|" +
                     Translate("Plot", "SVG picture") + " (*.svg)|*.svg||";
    // The PNG's pixels; the picture is laid out at half of them, for print.
    PictureSizeChoice size{2 * m_width, 2 * m_height, 200, 8000};
    request.pictureSize = &size;
    std::string path;
    if (!SaveFileDialog(request, this, path))
        return;
    // A name without a picture's extension is refused by the writer, with the reason: the
    // dialog asked about replacing the name chosen, not another one.
    std::string error;
    if (!WritePictureFile(path, error, size.width / 2, size.height / 2))
        MessageBox(Translate("Plot", "Can't write the picture") + " " + path + ": " + error);
}
