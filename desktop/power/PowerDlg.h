#pragma once

#include "core/math/Tail.h"
#include "desktop/plot/GView.h"
#include "desktop/power/PowerCurveView.h"
#include "platform/gui/Dialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct PowerWorkerState;

// The power and sample size window: a design, its tail, three of the level, the power, the
// effect size and the sample size (and what the design takes besides); Compute finds the
// fourth through the core and says it in the core's words. A converter gives d from two
// groups' means and standard deviations.
class CPowerDlg : public zavrilon::Dialog, public PlotSettingsSource {
public:
    explicit CPowerDlg(zavrilon::Window* parent = nullptr);
    ~CPowerDlg() override;

    // The picture shows power answers only: blank settings before the first.
    PlotSettings GetPlotSettings() const override { return PlotSettings(); }

    // The boxes' texts by the parser's names (design, tail, alpha, power, effect, n,
    // groups, dof, predictors, ratio), as the window last read or set them.
    std::map<std::string, std::string> m_texts;
    // The chosen design, an index into PowerDesigns().
    int m_design = 2;
    // The last answer in words; empty before the first.
    std::string m_resultText;
    // True while a computation runs.
    bool m_busy = false;
    // The power picture: both densities, the critical value, alpha and beta shaded; its
    // menu copies and saves it.
    CGView m_plot;
    // The power curve through the answer, in the same place, when the picture choice asks.
    CPowerCurveView m_curve;
    // The last answer, which the picture choice draws again.
    PowerAnswer m_answer;
    // True while a curve is computed; each answer or choice counts up, so that a curve
    // computed for an earlier one is dropped.
    bool m_curveBusy = false;
    int m_curveGeneration = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zavrilon::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnDesignChanged();
    void OnCompute();
    void OnConvert();
    // The chosen picture of m_answer shown, the other hidden.
    void ShowPicture();
    // The boxes the design takes enabled, the others disabled; its tails and symbol.
    void ShowDesign();
    // A refusal: the message beside the entries and the focus in the refused box.
    void Refuse(int messageId, int boxId, const std::string& message);
    // The parts the parser reads, from the boxes the design takes (empty boxes left out).
    std::map<std::string, std::string> Parts() const;

    std::vector<Tail> m_tails;
    std::shared_ptr<PowerWorkerState> m_worker;
};
