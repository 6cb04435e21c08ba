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
    // Shows or hides the degrees-of-freedom frame and the f1 label, edit and spin.
    void ShowF1Controls(int showCommand);

    // The settings: read by the plot and the table generator, written only here on the
    // user-interface thread.
    TableGenFields m_tableFields;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_stopRequested{false};
    double m_probability;
    CGView m_plot;
    CriterionKind m_kind;
    // Real numbers, or inf where the test has that limit.
    double m_f1;
    double m_f2;
    std::string m_probabilityText;
    zavrilon::Icon m_hIcon;
    // The window menu's "Numerical search": Calc and the tables give the search's values
    // instead of the exact ones. Off at every start; never stored.
    bool m_searchValues = false;
    // The last value shown, as the result box shows it; empty before the first.
    std::string m_valueText;
    // The tail P means, one of those the test offers (the tail combo's items); each pick of
    // a test resets it to the test's own.
    Tail m_tail = Tail::TwoSided;
    // The statistic x whose P the "P of x" button asks for, as typed and as parsed.
    std::string m_statisticText;
    double m_statistic = 0;
    // The probability box holds alpha, the level of the test in the tail, instead of P. A
    // switch selects the tail alpha means (where the test rejects), or the test's own for P.
    bool m_byLevel = false;
    // The noncentrality of the test's noncentral form, as typed and as read (0: central).
    std::string m_ncpText;
    double m_ncp = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zavrilon::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnSysCommand(int id, long param) override;
    void OnPaint() override;
    void OnHelp() override;

    void OnCriterionSelChange();
    void OnLevelSelChange();
    void OnShowPlot();
    void OnShowValue();
    void OnShowProbability();
    void OnShowTableGenerator();
    void OnShowPower();
    void OnHelpButton();

private:
    void Close();
    // The dof controls the chosen test has, and the tails it offers with its own selected.
    void ShowDofControls();
    void FillTails();
    // The noncentrality box, read as the core reads --ncp; refused with its message.
    bool ExchangeNoncentrality(zavrilon::DataExchange& dx, const Criterion* test);
    // Calc, or P of x: the text on the worker thread, the buttons disabled meanwhile.
    void StartWorker(bool probabilityOfStatistic);
    // The exchange for P of x reads the statistic instead of the probability.
    bool m_exchangeStatistic = false;

    // Shared with the running criterion worker, which keeps it alive as long as it needs.
    std::shared_ptr<CriterionWorkerState> m_worker;
};
