#pragma once

#include "core/math/CriterionRequest.h"
#include "desktop/plot/GView.h"
#include "desktop/tablegen/TableGenFields.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Resources.h"

#include <atomic>
#include <memory>
#include <string>

struct CriterionWorkerState;

// The main window: the criterion settings, the plot, and the buttons that compute a value,
// redraw the plot and open the table generator.
class CMainDlg : public zavrilon::Dialog, public PlotSettingsSource {
public:
    explicit CMainDlg(zavrilon::Window* parent = nullptr);
    ~CMainDlg() override;

    PlotSettings GetPlotSettings() const override { return Request(); }
    // The settings as one request: the test, f1, f2, the probability and how to find the
    // value.
    CriterionRequest Request() const;

    // Shows or hides the f2 edit, its spin and its label, in that order.
    void ShowF2Controls(int showCommand);

    // The settings: read by the plot and the table generator, written only here on the
    // user-interface thread.
    TableGenFields m_tableFields;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_stopRequested{false};
    double m_probability;
    CGView m_plot;
    CriterionKind m_kind;
    int m_f1;
    int m_f2;
    std::string m_probabilityText;
    zavrilon::Icon m_hIcon;
    // The window menu's "Exact values": Calc and the tables give exact values instead of
    // the search's. Off at every start; never stored.
    bool m_exactValues = false;
    // The last value shown, as the result box shows it; empty before the first.
    std::string m_valueText;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zavrilon::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnSysCommand(int id, long param) override;
    void OnPaint() override;
    void OnHelp() override;

    void OnCriterionSelChange();
    void OnShowPlot();
    void OnShowValue();
    void OnShowTableGenerator();
    void OnHelpButton();

private:
    void Close();

    // Shared with the running criterion worker, which keeps it alive as long as it needs.
    std::shared_ptr<CriterionWorkerState> m_worker;
};
