#include "desktop/mainwindow/MainDlg.h"

#include "core/math/Criterion.h"
#include "core/result/CriterionText.h"
#include "core/tables/DefaultLists.h"
#include "core/tables/NumberLists.h"
#include "desktop/about/AboutDlg.h"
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

#include <thread>

using namespace zavrilon;

namespace {

constexpr int kAboutCommand = 16;
// Outside 16 to 31, which are all About.
constexpr int kExactValuesCommand = 32;
const char* const kExactValuesText = TRANSLATABLE("MainDialog", "&Exact values");
// The window menu's About item comes from the string table, by this text.
const char* const kAboutText = TRANSLATABLE("MainDialog", "&About...");
const char* const kHelpFile = "zavrilon.hlp";
const char* const kHelpCopy = "zavrilon-help.html";
//: "Calc" is the word on the button with the density picture. Translations may add that
//: the decimal separator is the full stop, as in 0.95.
const char* const kHint =
    TRANSLATABLE("MainDialog", "Enter value in Probability editbox and click Calc button");

// The help file: in the current folder, as it always was; then beside the executable
// (the build) or in the installed data folder, so that a start from the desktop menu,
// in the home folder, finds it too.
std::string HelpFilePath() {
    const std::string name = kHelpFile;
    if (FileExists(name))
        return name;
    const std::string bin = ExecutableDirectory();
    for (const std::string& candidate : {bin + "/" + name, bin + "/../share/zavrilon/" + name}) {
        if (!bin.empty() && FileExists(candidate))
            return candidate;
    }
    return name;
}

// The table generator's texts at the first opening.
TableGenFields FirstTableFields() {
    TableGenFields fields;
    fields.dofList = kDefaultDofList;
    fields.probabilityList = kDefaultProbabilityList;
    fields.outputFile = "default.html";
    return fields;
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
    OnClicked(kPlotButton, [this] { OnShowPlot(); });
    OnClicked(kCalcButton, [this] { OnShowValue(); });
    OnClicked(kTableButton, [this] { OnShowTableGenerator(); });
    OnClicked(kHelpButton, [this] { OnHelpButton(); });
}

CMainDlg::~CMainDlg() = default;

CriterionRequest CMainDlg::Request() const {
    CriterionRequest request = MakeRequest(m_kind, m_f1, m_f2, m_probability);
    request.method = m_exactValues ? Method::Exact : Method::Checked;
    return request;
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
    if (!DDX_Text(dx, kF1Edit, m_f1) || !DDV_MinMaxInt(dx, m_f1, 1, 1000))
        return;
    if (!DDX_CBString(dx, kProbabilityCombo, m_probabilityText))
        return;
    const Criterion* test = FindCriterion(m_kind);
    if ((test && test->HasSecondDof()) || !dx.Saving()) {
        if (!DDX_Text(dx, kF2Edit, m_f2) || !DDV_MinMaxInt(dx, m_f2, 1, 1000))
            return;
    }
    // The parse and the range check refuse the probability, not f2, which may have been
    // exchanged after it: a refusal puts the focus on the probability box.
    dx.PrepareControl(kProbabilityCombo);
    double value = 0;
    if (!ParseDouble(value, m_probabilityText)) {
        MessageBoxPrompt(kPromptNotANumber);
        dx.Fail();
        return;
    }
    if (!DDV_MinMaxDouble(dx, value, 0.0, 1.0))
        return;
    m_probability = value;
}

bool CMainDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    if (SystemMenu* menu = GetSystemMenu()) {
        std::string about = LoadString(kAboutMenuString);
        if (about == kAboutText)
            about = Translate("MainDialog", kAboutText);
        menu->AppendSeparator();
        if (!about.empty())
            menu->AppendItem(kAboutCommand, about);
        menu->AppendCheckItem(kExactValuesCommand, Translate("MainDialog", kExactValuesText));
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
    if (Control* show = GetDlgItem(kPlotButton))
        m_plot.SetTabOrderAfter(*show);

    PlaceOver(m_plot, kPlotFrame);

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
    const Criterion* test = FindCriterion(m_kind);
    ShowF2Controls(test && test->HasSecondDof() ? kSwShow : kSwHide);
    return true;
}

void CMainDlg::OnCriterionSelChange() {
    m_kind = static_cast<CriterionKind>(GetDlgItem(kCriterionCombo)->GetCurSel());
    const Criterion* test = FindCriterion(m_kind);
    ShowF2Controls(test && test->HasSecondDof() ? kSwShow : kSwHide);
}

void CMainDlg::OnShowPlot() {
    if (UpdateData(true))
        m_plot.Rescale(true, true, true);
}

void CMainDlg::OnShowValue() {
    if (!UpdateData(true))
        return;
    GetDlgItem(kCalcButton)->EnableWindow(false);
    GetDlgItem(kCloseButton)->EnableWindow(false);
    m_busy = true;
    m_stopRequested = false;
    auto state = std::make_shared<CriterionWorkerState>();
    m_worker = state;
    const CriterionRequest request = Request();
    const UiPoster poster = Poster();
    // The worker touches no window: it hands the text to the user-interface thread,
    // which delivers it unless the dialog has begun to close.
    std::thread([state, poster, request, this] {
        const double value = CriterionValue(request);
        std::string text = CriterionText(request, value, WindowWording());
        poster.Post([state, this, text = std::move(text), request, value] {
            if (state->stopRequested || m_stopRequested)
                return;
            GetDlgItem(kResultText)->SetWindowText(text);
            m_valueText = FormatC("%.3f", value);
            // Negative values are the search's failure values.
            m_plot.ShowResult({request, value, !(value >= 0)});
            GetDlgItem(kCalcButton)->EnableWindow(true);
            GetDlgItem(kCloseButton)->EnableWindow(true);
            m_busy = false;
        });
    }).detach();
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
    for (const std::string& folder : {UserCacheFolder(), PrivateTemporaryFolder()}) {
        const std::string copy = folder + "/" + kHelpCopy;
        if (!folder.empty() && RefreshCopy(help, copy, error)) {
            ShellOpenFile(copy);
            return;
        }
    }
    ShellOpenFile(help);
}

void CMainDlg::OnSysCommand(int id, long param) {
    if ((id & 0xFFF0) == kAboutCommand) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    if (id == kExactValuesCommand) {
        m_exactValues = !m_exactValues;
        if (SystemMenu* menu = GetSystemMenu())
            menu->CheckItem(kExactValuesCommand, m_exactValues);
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
