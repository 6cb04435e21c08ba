#include "desktop/mainwindow/MainDlg.h"

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/request/RequestParser.h"
#include "core/result/AnswerText.h"
#include "core/result/CriterionText.h"
#include "core/tables/DefaultLists.h"
#include "core/tables/NumberLists.h"
#include "desktop/about/AboutDlg.h"
#include "desktop/power/PowerDlg.h"
#include "desktop/tablegen/TableGenDlg.h"
#include "platform/CText.h"
#include "platform/Paths.h"
#include "platform/Thread.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/DeviceContext.h"
#include "platform/gui/Shell.h"
#include "platform/language/Language.h"
#include "res/ResourceIds.h"
#include "res/Templates.h"

#include <algorithm>
#include <limits>
#include <thread>

using namespace zavrilon;

namespace {

constexpr int kAboutCommand = 16;
// Outside 16 to 31, which are all About.
constexpr int kSearchValuesCommand = 32;
constexpr int kPowerCommand = 48;
//: The window menu's item that opens the power and sample size window.
const char* const kPowerText = TRANSLATABLE("MainDialog", "&Power and sample size...");
//: The window menu's switch from the exact values to the program's own numerical search,
//: which integrates the density step by step.
const char* const kSearchValuesText = TRANSLATABLE("MainDialog", "&Numerical search");
// The window menu's About item comes from the string table, by this text.
const char* const kAboutText = TRANSLATABLE("MainDialog", "&About...");
const char* const kHelpFile = "zavrilon.hlp";
const char* const kHelpCopy = "zavrilon-help.html";
//: "Calc" is the word on the button with the density picture: name it by its translation
//: ("C&alc"). Translations may show that 0.95 and 0,95 are both read.
const char* const kHint =
    TRANSLATABLE("MainDialog", "Enter value in Probability editbox and click Calc button");

// The help file: in the current folder, as it always was; then beside the executable
// (the build) or in the installed data folder, so that a start from the desktop menu,
// in the home folder, finds it too.
std::string HelpFilePath() {
    return FindProgramFile(kHelpFile, ExecutableDirectory());
}

// The table generator's texts at the first opening.
TableGenFields FirstTableFields() {
    TableGenFields fields;
    fields.dofList = kDefaultDofList;
    fields.probabilityList = kDefaultProbabilityList;
    fields.outputFile = "default.html";
    return fields;
}

// The tail combo's items: short, for the narrow space under the plot button; the label
// says they are tails.
const char* TailItem(Tail tail) {
    switch (tail) {
    case Tail::TwoSided:
        //: The tail choice: P between -x and x.
        return TRANSLATABLE("MainDialog", "both");
    case Tail::Lower:
        //: The tail choice: P below x.
        return TRANSLATABLE("MainDialog", "lower");
    case Tail::Upper:
        //: The tail choice: P above x, the level of a test.
        return TRANSLATABLE("MainDialog", "upper");
    }
    return "";
}

// A degrees of freedom box as the core reads it: a real number in the test's range, or inf
// where the test has that limit. A refusal shows the range prompt and keeps the value.
bool ExchangeDof(DataExchange& dx, int id, const Criterion* test, int k, double& value) {
    std::string text = DofText(value);
    if (!DDX_Text(dx, id, text))
        return false;
    if (!dx.Saving())
        return true;
    // With no test chosen, as the window has always checked: 1 to 1000. A number out of
    // range is kept, then refused.
    const DofRange range =
        test && k < test->dofCount ? test->dofs[k] : DofRange{"", 1, 1000, false};
    double parsed = 0;
    FieldError error = FieldError::NotANumber;
    if (test)
        error = ParseDof(*test, k, text, parsed);
    else if (!text.empty() && ParseDouble(parsed, text))
        error = parsed >= range.minimum && parsed <= range.maximum ? FieldError::None
                                                                   : FieldError::OutOfRange;
    if (error != FieldError::NotANumber)
        value = parsed;
    if (error == FieldError::None)
        return true;
    return DDV_MinMaxDouble(dx, std::numeric_limits<double>::quiet_NaN(), range.minimum,
                            range.maximum);
}

} // namespace

// What the criterion worker shares with the dialog. The worker holds it, so it lives as
// long as the worker does, even past the dialog.
struct CriterionWorkerState {
    std::atomic<bool> stopRequested{false};
};

CMainDlg::CMainDlg(Window* parent)
    : Dialog(MainDialogTemplate(), parent), m_tableFields(FirstTableFields()), m_probability(0.95),
      m_kind(Student), m_f1(4), m_f2(5), m_hIcon(LoadIcon(kAppIcon)) {
    OnSelChange(kCriterionCombo, [this] { OnCriterionSelChange(); });
    OnSelChange(kLevelCombo, [this] { OnLevelSelChange(); });
    OnClicked(kPlotButton, [this] { OnShowPlot(); });
    OnClicked(kCalcButton, [this] { OnShowValue(); });
    OnClicked(kProbabilityButton, [this] { OnShowProbability(); });
    OnClicked(kTableButton, [this] { OnShowTableGenerator(); });
    OnClicked(kHelpButton, [this] { OnHelpButton(); });
    OnClicked(kPowerButton, [this] { OnShowPower(); });
}

CMainDlg::~CMainDlg() = default;

CriterionRequest CMainDlg::Request() const {
    CriterionRequest request = MakeRequest(m_kind, m_f1, m_f2, m_probability);
    request.method = m_searchValues ? Method::Search : Method::Default;
    request.statistic = m_statistic;
    if (request.test && OffersTail(*request.test, m_tail))
        request.tail = m_tail;
    if (m_byLevel)
        SetLevel(request, m_probability);
    if (request.test && request.test->noncentral)
        request.ncp = m_ncp;
    return request;
}

void CMainDlg::ShowF1Controls(int showCommand) {
    for (int id : {kDofGroup, kF1Label, kF1Edit, kF1Spin}) {
        if (Control* control = GetDlgItem(id))
            control->ShowWindow(showCommand);
    }
}

void CMainDlg::ShowDofControls() {
    // With no test chosen, as the test with two.
    const Criterion* test = FindCriterion(m_kind);
    const int dofs = test ? test->dofCount : 2;
    ShowF1Controls(dofs >= 1 ? kSwShow : kSwHide);
    ShowF2Controls(dofs == 2 ? kSwShow : kSwHide);
    // Only a test with a noncentral form takes a noncentrality.
    const bool noncentral = !test || test->noncentral;
    for (int id : {kNcpLabel, kNcpEdit}) {
        if (Control* control = GetDlgItem(id))
            control->ShowWindow(noncentral ? kSwShow : kSwHide);
    }
}

void CMainDlg::FillTails() {
    Control* combo = GetDlgItem(kTailCombo);
    if (!combo)
        return;
    const Criterion* test = FindCriterion(m_kind);
    std::vector<std::string> names;
    int own = -1;
    if (test) {
        const Tail selected = m_byLevel ? LevelTail(*test) : test->defaultTail;
        for (Tail tail : OfferedTails(*test)) {
            if (tail == selected)
                own = static_cast<int>(names.size());
            names.push_back(Translate("MainDialog", TailItem(tail)));
        }
    }
    combo->SetItems(names);
    combo->SetCurSel(own);
    if (test)
        m_tail = m_byLevel ? LevelTail(*test) : test->defaultTail;
}

void CMainDlg::ShowF2Controls(int showCommand) {
    for (int id : {kF2Edit, kF2Spin, kF2Label}) {
        if (Control* control = GetDlgItem(id))
            control->ShowWindow(showCommand);
    }
}

void CMainDlg::DoDataExchange(DataExchange& dx) {
    int kind = m_kind;
    DDX_CBIndex(dx, kCriterionCombo, kind);
    m_kind = static_cast<CriterionKind>(kind);
    // Hidden degrees of freedom are neither read nor checked, as f2 is not for a test
    // without it.
    const Criterion* test = FindCriterion(m_kind);
    const int dofs = test ? test->dofCount : 1;
    if (dofs >= 1 || !dx.Saving()) {
        if (!ExchangeDof(dx, kF1Edit, test, 0, m_f1))
            return;
    }
    if (!DDX_CBString(dx, kProbabilityCombo, m_probabilityText))
        return;
    if (dofs == 2 || !dx.Saving()) {
        if (!ExchangeDof(dx, kF2Edit, test, 1, m_f2))
            return;
    }
    if (!ExchangeNoncentrality(dx, test))
        return;
    if (m_exchangeStatistic || !dx.Saving()) {
        if (!DDX_Text(dx, kStatisticEdit, m_statisticText))
            return;
    }
    // The parse and the range check refuse the probability (or for P of x the statistic, a
    // number like it), not f2, which may have been exchanged after it: a refusal puts the
    // focus on that box.
    dx.PrepareControl(m_exchangeStatistic ? kStatisticEdit : kProbabilityCombo);
    const std::string& typed = m_exchangeStatistic ? m_statisticText : m_probabilityText;
    double value = 0;
    // Read as the core reads them (an empty box is refused); the range is checked below,
    // with the window's own prompt.
    FieldError error =
        m_exchangeStatistic ? ParseStatistic(typed, value) : ParseProbability(typed, value);
    // The loading exchange at the start reads the box before anything is put in it: that
    // is no one's refusal, and P starts at 0 until the first saving exchange, as it always
    // has.
    if (!dx.Saving() && typed.empty()) {
        error = FieldError::None;
        value = 0;
    }
    if (error == FieldError::NotANumber) {
        // An empty box is a step left out, not a mistyped number: say which.
        if (!typed.empty())
            MessageBoxPrompt(kPromptNotANumber);
        else if (m_exchangeStatistic)
            MessageBox(Translate("MainDialog", "Statistic x is empty: type the statistic whose "
                                               "probability you want, for example 2.3."));
        else if (m_byLevel)
            MessageBox(Translate("MainDialog", "Level \u03b1 is empty: type the level of the "
                                               "test, for example 0.05."));
        else
            MessageBox(Translate("MainDialog", "Probability P is empty: type the probability "
                                               "whose critical value you want, for example 0.95."));
        dx.Fail();
        return;
    }
    if (m_exchangeStatistic) {
        // Beyond the double range (1e400): the range prompt names the largest numbers.
        if (error == FieldError::OutOfRange &&
            !DDV_MinMaxDouble(dx, value, -std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::max()))
            return;
        m_statistic = value;
    } else {
        if (!DDV_MinMaxDouble(dx, value, 0.0, 1.0))
            return;
        m_probability = value;
    }
    // The tail combo holds the tails the test offers, in their order.
    const std::vector<Tail> tails = test ? OfferedTails(*test) : std::vector<Tail>();
    int index = static_cast<int>(std::find(tails.begin(), tails.end(), m_tail) - tails.begin());
    DDX_CBIndex(dx, kTailCombo, index);
    if (dx.Saving() && index >= 0 && index < static_cast<int>(tails.size()))
        m_tail = tails[static_cast<std::size_t>(index)];
    int level = m_byLevel ? 1 : 0;
    DDX_CBIndex(dx, kLevelCombo, level);
    m_byLevel = level == 1;
}

bool CMainDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    FillTails();
    if (SystemMenu* menu = GetSystemMenu()) {
        std::string about = LoadString(kAboutMenuString);
        if (about == kAboutText)
            about = Translate("MainDialog", kAboutText);
        menu->AppendSeparator();
        if (!about.empty())
            menu->AppendItem(kAboutCommand, about);
        // Before the switch, which stays the last item.
        menu->AppendItem(kPowerCommand, Translate("MainDialog", kPowerText));
        menu->AppendCheckItem(kSearchValuesCommand, Translate("MainDialog", kSearchValuesText));
    }
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    const std::string plotClass = RegisterWindowClass(0, Cursor{}, BackgroundBrush::White);
    if (plotClass.empty()) {
        MessageBox(Translate("MainDialog", "Can't create Plot browsing window!"));
        return false;
    }
    // The plot takes the focus right after its Show button, for its zoom keys and menu.
    m_plot.Create(plotClass, "Zavrilon_CGView_PlotViewWindow", kWsChild | kWsBorder | kWsTabStop,
                  Rect{}, this, 0);
    PlaceOver(m_plot, kPlotFrame);
    if (Control* show = GetDlgItem(kPlotButton))
        m_plot.SetTabOrderAfter(*show);

    GetDlgItem(kPlotButton)->SetIcon(LoadIcon(kPlotIcon));
    GetDlgItem(kCalcButton)->SetIcon(LoadIcon(kCalcIcon));
    GetDlgItem(kTableButton)->SetIcon(LoadIcon(kTableIcon));
    GetDlgItem(kResultText)->SetWindowText(Translate("MainDialog", kHint));
    // The number alone, for a document or a spreadsheet.
    GetDlgItem(kResultText)->AddContextMenuItem(Translate("MainDialog", "Copy &value"), [this] {
        if (!m_valueText.empty())
            CopyTextToClipboard(m_valueText);
    });
    GetDlgItem(kProbabilityCombo)->SetCurSel(1);
    ShowDofControls();
    return true;
}

void CMainDlg::OnCriterionSelChange() {
    m_kind = static_cast<CriterionKind>(GetDlgItem(kCriterionCombo)->GetCurSel());
    // The box's text is read again for the new test, which may not take its value.
    m_ncp = 0;
    ShowDofControls();
    FillTails();
}

void CMainDlg::OnLevelSelChange() {
    m_byLevel = GetDlgItem(kLevelCombo)->GetCurSel() == 1;
    FillTails();
}

void CMainDlg::OnShowPlot() {
    if (UpdateData(true))
        m_plot.Rescale(true, true, true);
}

void CMainDlg::OnShowValue() {
    if (UpdateData(true))
        StartWorker(false);
}

void CMainDlg::OnShowProbability() {
    m_exchangeStatistic = true;
    const bool valid = UpdateData(true);
    m_exchangeStatistic = false;
    if (valid)
        StartWorker(true);
}

void CMainDlg::StartWorker(bool probabilityOfStatistic) {
    for (int id : {kCalcButton, kProbabilityButton, kCloseButton})
        GetDlgItem(id)->EnableWindow(false);
    m_busy = true;
    m_stopRequested = false;
    auto state = std::make_shared<CriterionWorkerState>();
    m_worker = state;
    const CriterionRequest request = Request();
    const UiPoster poster = Poster();
    // The worker touches no window: it hands the text to the user-interface thread,
    // which delivers it unless the dialog has begun to close.
    std::thread([state, poster, request, probabilityOfStatistic, this] {
        // P of x is shown as the value x with its area P.
        PlotResult result{request, request.statistic, false};
        std::string text;
        std::string shown;
        if (probabilityOfStatistic) {
            result.ofStatistic = true;
            result.settings.probability = CriterionProbability(request);
            result.failed = !(result.settings.probability >= 0);
            // How others ask the same p-value, under it.
            text = ProbabilityText(request, result.settings.probability, WindowWording()) + "\r\n" +
                   PValuePeers(request, WindowWording());
            shown = ProbabilityValueText(request, result.settings.probability, kProbabilityDigits);
        } else {
            result.value = CriterionValue(request);
            result.failed = IsFailureValue(request, result.value);
            text = CriterionText(request, result.value, WindowWording());
            // What the value means and how others ask it; a note where P looks like a level.
            if (!result.failed)
                text += "\r\n" + ExplainValue(request, result.value, WindowWording());
            const std::string hint = LevelHint(request, WindowWording());
            if (!hint.empty())
                text += "\r\n" + hint;
            shown = CriterionValueText(request, result.value, 3);
        }
        poster.Post([state, this, text = std::move(text), shown = std::move(shown), result] {
            if (state->stopRequested || m_stopRequested)
                return;
            GetDlgItem(kResultText)->SetWindowText(text);
            m_valueText = shown;
            m_plot.ShowResult(result);
            for (int id : {kCalcButton, kProbabilityButton, kCloseButton})
                GetDlgItem(id)->EnableWindow(true);
            m_busy = false;
        });
    }).detach();
}

bool CMainDlg::ExchangeNoncentrality(DataExchange& dx, const Criterion* test) {
    if (!DDX_Text(dx, kNcpEdit, m_ncpText))
        return false;
    if (!dx.Saving())
        return true;
    // A hidden box is not read; an empty one is the central test.
    if (!test || !test->noncentral || TrimmedItem(m_ncpText).empty()) {
        m_ncp = 0;
        return true;
    }
    // Read by the core's parser, as the batch tool reads --ncp, with the test's degrees of
    // freedom; its message names the parameter by its symbol, in the window's language.
    CriterionRequest request = MakeRequest(m_kind, m_f1, m_f2, m_probability);
    std::string message;
    if (!ParseNoncentrality(test->noncentral->symbol, m_ncpText, request, message,
                            WindowWording())) {
        dx.PrepareControl(kNcpEdit);
        MessageBox(message);
        dx.Fail();
        return false;
    }
    m_ncp = request.ncp;
    return true;
}

void CMainDlg::OnShowPower() {
    CPowerDlg power;
    power.DoModal();
}

void CMainDlg::OnShowTableGenerator() {
    UpdateData(true);
    CTableGenDlg tables;
    tables.m_fields = m_tableFields;
    tables.m_request = Request();
    if (tables.DoModal() == kIdOk)
        m_tableFields = tables.m_fields;
}

void CMainDlg::OnHelpButton() {
    // The help file is a web page under a name that no desktop opens as one: it is opened
    // through one copy per user, under a name that a browser takes.
    const std::string help = HelpFilePath();
    std::string error;
    // A cache folder that is not the user's own alone is not used: the user's temporary
    // one is.
    for (const CopyFolder& folder : {UserCacheFolder(), PrivateTemporaryFolder()}) {
        if (RefreshCopy(help, folder, kHelpCopy, error)) {
            ShellOpenFile(folder.folder + "/" + kHelpCopy);
            return;
        }
    }
    // A file planted in a shared folder is not opened, not even by the desktop.
    if (IsTrustedFile(help))
        ShellOpenFile(help);
}

void CMainDlg::OnSysCommand(int id, long param) {
    if ((id & 0xFFF0) == kAboutCommand) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    if (id == kPowerCommand) {
        OnShowPower();
        return;
    }
    if (id == kSearchValuesCommand) {
        m_searchValues = !m_searchValues;
        if (SystemMenu* menu = GetSystemMenu())
            menu->CheckItem(kSearchValuesCommand, m_searchValues);
        return;
    }
    Dialog::OnSysCommand(id, param);
}

void CMainDlg::OnHelp() {
    OnHelpButton();
}

void CMainDlg::OnPaint() {
    // Only a minimised window draws itself: its icon, centred.
    if (!IsIconic())
        return;
    PaintDC dc(*this);
    const Rect client = GetClientRect();
    const int iconSize = 32;
    dc.DrawIcon((client.Width() - iconSize + 1) / 2, (client.Height() - iconSize + 1) / 2, m_hIcon);
}

void CMainDlg::Close() {
    if (m_busy) {
        m_stopRequested = true;
        if (m_worker)
            m_worker->stopRequested = true;
        SleepMs(1000);
    }
    EndDialog(kIdOk);
}

void CMainDlg::OnOK() {
    Close();
}
void CMainDlg::OnCancel() {
    Close();
}
