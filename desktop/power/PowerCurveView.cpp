/*
 * Shows a power curve in a child window and exports it as a picture or as CSV. ShowCurve takes an
 * answer with its curve, hands both to the inherited picture and then renews the accessible text
 * and the window. The first paint measures the label font and lays the picture out; until then
 * copying and saving a picture do nothing. Screen, clipboard and picture file all go through the
 * same Draw, while the CSV is written from the stored curve.
 */
#include "desktop/power/PowerCurveView.h"

#include "platform/File.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/DeviceContext.h"
#include "platform/gui/Shell.h"
#include "platform/language/Language.h"
#include "platform/paint/Picture.h"

using namespace zavrilon;

namespace {

// Pictures for print: twice the window's pixels, as the plot's.
constexpr double kPictureScale = 2;

std::string CurveName() {
    return Translate("PowerDialog", "Power curve");
}

} // namespace

CPowerCurveView::CPowerCurveView() {
    SetWording(WindowWording());
}
CPowerCurveView::~CPowerCurveView() = default;

bool CPowerCurveView::Create(const std::string& className, const std::string& windowName,
                             unsigned style, const Rect& rect, Window* parent, int id) {
    const bool created = ChildWindow::Create(className, windowName, style, rect, parent, id);
    if (created) {
        SetContextMenu(
            {{kCopyPicture, Translate("Plot", "&Copy picture"), "Ctrl+C", false},
             {kSavePicture, Translate("Plot", "&Save picture..."), "Ctrl+S", true},
             {kSaveCsv, Translate("PowerDialog", "Save the curve as CS&V..."), "", true}});
        SetAccessibleText(CurveName(), Description());
    }
    return created;
}

void CPowerCurveView::ShowCurve(const PowerAnswer& answer, const PowerCurve& curve) {
    // The window keeps its own copies, because SaveCsv writes from m_curve long after this call.
    // SetCurve comes before Refreshed, so the new description and the repaint meet the new curve.
    m_answer = answer;
    m_curve = curve;
    SetCurve(m_answer, m_curve);
    Refreshed();
}

void CPowerCurveView::Refreshed() {
    SetAccessibleText(CurveName(), Description());
    Invalidate();
}

void CPowerCurveView::OnPaint() {
    PaintDC dc(*this);
    if (m_firstPaint) {
        m_firstPaint = false;
        // The label font is the device's: the curve is laid out again in it.
        Measure(dc);
        SetSize(GetClientRect().Width(), GetClientRect().Height());
    }
    Draw(dc);
    // Drawn here and not in Draw, so copied and saved pictures carry no focus frame.
    if (HasFocus())
        dc.DrawFocusRect({1, 1, GetClientRect().Width() - 1, GetClientRect().Height() - 1});
}

void CPowerCurveView::OnSize(int type, int cx, int cy) {
    // An empty client area keeps the last layout; the base class still hears of each size.
    if (cx > 0 && cy > 0)
        SetSize(cx, cy);
    ChildWindow::OnSize(type, cx, cy);
}

void CPowerCurveView::OnCommand(int id) {
    if (id == kCopyPicture)
        CopyPicture();
    else if (id == kSavePicture)
        SavePicture();
    else if (id == kSaveCsv)
        SaveCsv();
}

bool CPowerCurveView::CopyPicture() {
    const Rect client = GetClientRect();
    // Before the first paint the label font has not been measured here, so there is no layout to
    // export.
    if (m_firstPaint || client.Width() <= 0 || client.Height() <= 0)
        return false;
    // The size is given in window pixels and the scale beside it: a 400 by 300 window makes an 800
    // by 600 picture.
    return CopyPictureToClipboard(client.Width(), client.Height(), kPictureScale,
                                  [this](DC& dc) { Draw(dc); });
}

void CPowerCurveView::SavePicture() {
    const Rect client = GetClientRect();
    if (m_firstPaint || client.Width() <= 0 || client.Height() <= 0)
        return;
    SaveFileRequest request;
    request.defaultExtension = "png";
    request.initialName = "power-curve.png";
    request.filter = Translate("Plot", "PNG picture") + " (*.png)|*.png|" +
                     Translate("Plot", "SVG picture") + " (*.svg)|*.svg||";
    std::string path;
    if (!SaveFileDialog(request, this, path))
        return;
    std::string error;
    if (!WritePicture(
            path, client.Width(), client.Height(), kPictureScale, "Zavrilon: " + Title(),
            Description(), [this](DC& dc) { Draw(dc); }, error))
        MessageBox(Translate("Plot", "Can't write the picture") + " " + path + ": " + error);
}

void CPowerCurveView::SaveCsv() {
    // A blank curve, as the dialog shows while a new one is being made, has no points, so the file
    // dialog does not even open.
    if (m_curve.points.empty())
        return;
    SaveFileRequest request;
    request.defaultExtension = "csv";
    request.initialName = "power-curve.csv";
    request.filter = Translate("TableGenerator", "CSV Files") + " (*.csv)|*.csv||";
    std::string path;
    if (!SaveFileDialog(request, this, path))
        return;
    // The batch tool's bytes: data never goes through the translation.
    std::string error;
    if (!WriteFileContents(path, PowerCurveCsv(m_curve), error))
        MessageBox(Translate("PowerDialog", "Can't write the curve") + " " + path + ": " + error);
}
