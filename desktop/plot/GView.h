#pragma once

#include "desktop/plot/PlotSettings.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/DeviceContext.h"
#include "platform/plot/PlotPicture.h"

#include <string>

// The density plot window: the picture (PlotPicture) of the settings it was last given,
// zoomed by clicks on the axis strips. The title, the curve and the shading all come from
// the settings the samples were made from, taken from the source when the ranges are
// recomputed, or from a computed value.
class CGView : public zavrilon::ChildWindow, public PlotPicture {
public:
    CGView();
    ~CGView() override;

    bool Create(const std::string& className, const std::string& windowName, unsigned style,
                const zavrilon::Rect& rect, zavrilon::Window* parent, int id) override;
    // Ranges from the density's peak (with the source's current settings), tick steps,
    // scales and click areas, new samples, and an immediate repaint, as the flags ask.
    void Rescale(bool recomputeRanges, bool redraw, bool resample);
    // A computed value: its settings drawn, its area shaded and the value marked.
    void ShowResult(const PlotResult& result);
    // A power answer: the test's density and the one with the effect, alpha and beta
    // shaded; a fresh start from the shape draws it again, until other settings come.
    void ShowPower(const PowerAnswer& answer);

protected:
    void OnPaint() override;
    void OnSize(int type, int cx, int cy) override;
    void OnLButtonDown(unsigned flags, zavrilon::Point point) override;
    void OnRButtonDown(unsigned flags, zavrilon::Point point) override;
    void OnLButtonDblClk(unsigned flags, zavrilon::Point point) override;
    bool OnKeyDown(unsigned virtualKey) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    bool OnContextMenu(zavrilon::Point point) override;
    void OnCommand(int id) override;

private:
    void Refreshed(bool redraw);

    bool m_hasPendingResult = false;
    PlotResult m_pendingResult;
    bool m_hasPendingPower = false;
    PowerAnswer m_pendingPower;

public:
    // The context menu's commands.
    static constexpr int kCopyPicture = 1;
    static constexpr int kSavePicture = 2;
    // The picture as the window shows it, at twice its pixels (for print), on the
    // clipboard; or in a file the user picks, PNG or SVG by its extension, at the size the
    // user picks in the same dialog (twice the window's pixels at first).
    bool CopyPicture();
    void SavePicture();
    // The picture laid out at width by height (the window's size when 0), as PNG at twice
    // those pixels or as SVG.
    bool WritePictureFile(const std::string& path, std::string& error, int width = 0,
                          int height = 0) const;

    bool m_firstPaint = true;
    PlotSettingsSource* m_settingsSource = nullptr;
};
