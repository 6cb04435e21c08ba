#pragma once

#include "core/power/Power.h"
#include "platform/gui/ChildWindow.h"
#include "platform/plot/PlotPicture.h"

#include <string>

// The power curve of the last answer, power against n or against the effect size, drawn by
// the plot's renderer (PowerCurvePicture); its menu copies and saves the picture and saves
// the curve's points as CSV.
class CPowerCurveView : public zavrilon::ChildWindow, public PowerCurvePicture {
public:
    CPowerCurveView();
    ~CPowerCurveView() override;

    bool Create(const std::string& className, const std::string& windowName, unsigned style,
                const zavrilon::Rect& rect, zavrilon::Window* parent, int id) override;
    // The curve through the answer (MakePowerCurve, which takes a while: the caller makes it
    // off the user-interface thread); an answer that is not ok leaves it blank.
    void ShowCurve(const PowerAnswer& answer, const PowerCurve& curve);

    static constexpr int kCopyPicture = 1;
    static constexpr int kSavePicture = 2;
    static constexpr int kSaveCsv = 3;
    bool CopyPicture();
    void SavePicture();
    void SaveCsv();

    bool m_firstPaint = true;
    PowerAnswer m_answer;
    PowerCurve m_curve;

protected:
    void OnPaint() override;
    void OnSize(int type, int cx, int cy) override;
    void OnCommand(int id) override;

private:
    void Refreshed();
};
