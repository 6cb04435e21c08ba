#include "desktop/tablegen/TableGenDlg.h"

#include "core/math/Criterion.h"
#include "core/tables/DefaultLists.h"
#include "core/tables/NormalTables.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableFormats.h"
#include "core/tables/Textbook.h"
#include "platform/CText.h"
#include "platform/File.h"
#include "platform/FileSink.h"
#include "platform/Paths.h"
#include "platform/gui/Shell.h"
#include "platform/language/Language.h"
#include "res/Templates.h"

#include <exception>

using namespace zavrilon;

namespace {

// Cancel's wait for the worker; the destructor waits for the rest.
constexpr int kCancelWaitMs = 5000;

// The positions of the file types in kFileTypes.
enum FileType { kHtmlType, kHtml5Type, kLatexType, kCsvType, kMarkdownType };

} // namespace

const char* const CTableGenDlg::kFileTypes =
    "HTML Files (*.html, *.htm)|*.html; *.htm|HTML5 Pages, printable (*.html)|*.html|"
    "LaTeX Documents (*.tex)|*.tex|CSV Files (*.csv)|*.csv|Markdown Files (*.md)|*.md|"
    "All Files (*.*)|*.*||";

namespace {

// kFileTypes with the names in the window's language; the patterns stay as they are.
std::string FileTypesShown() {
    return FillIn(
        "%1 (*.html, *.htm)|*.html; *.htm|%2 (*.html)|*.html|%3 (*.tex)|*.tex|"
        "%4 (*.csv)|*.csv|%5 (*.md)|*.md|%6 (*.*)|*.*||",
        {Translate("TableGenerator", "HTML Files"),
         Translate("TableGenerator", "HTML5 Pages, printable"),
         Translate("TableGenerator", "LaTeX Documents"), Translate("TableGenerator", "CSV Files"),
         Translate("TableGenerator", "Markdown Files"), Translate("TableGenerator", "All Files")});
}

} // namespace

CTableGenDlg::CTableGenDlg(Window* parent) : Dialog(TableGeneratorTemplate(), parent) {
    OnClicked(kBrowseButton, [this] { OnBrowse(); });
    OnSelChange(kLayoutCombo, [this] { OnLayoutChanged(); });
}

CTableGenDlg::~CTableGenDlg() {
    if (m_worker.joinable()) {
        if (m_cancelEvent)
            m_cancelEvent->Set();
        m_worker.join();
    }
    // A page finished after Cancel stopped waiting is still opened.
    if (m_pageWritten)
        OpenPageOnce(false);
}

bool CTableGenDlg::OnInitDialog() {
    const bool result = Dialog::OnInitDialog();
    ShowLayoutTexts();
    return result;
}

TableLayoutKind CTableGenDlg::JobLayout() const {
    // A textbook's first table: the normal's is of Phi(z), whose rows and columns are z.
    if (m_fields.layout == TableLayoutKind::Textbook && m_request.test)
        return TextbookLayoutOf(*m_request.test);
    return m_fields.layout;
}

void CTableGenDlg::ShowLayoutTexts() {
    const TableLayoutKind layout = JobLayout();
    const bool grid = layout == TableLayoutKind::NormalCdf;
    // A list the table does not read says so by being disabled: a test without degrees of
    // freedom has one row, the table of Phi(z) reads neither list.
    if (Control* edit = GetDlgItem(kDofListEdit))
        edit->EnableWindow(!grid && !(m_request.test && m_request.test->dofCount == 0));
    if (Control* edit = GetDlgItem(kProbabilityListEdit))
        edit->EnableWindow(!grid);
    if (Control* label = GetDlgItem(kProbabilityListLabel))
        label->SetWindowText(
            layout == TableLayoutKind::Classic
                ? Translate("TableGenerator", "&Probabilities P (splited by semicolons)")
                : Translate("TableGenerator", "&Upper-tail areas (splited by semicolons)"));
    if (Control* summary = GetDlgItem(kTableSummaryText))
        summary->SetWindowText(SummaryText(layout));
}

std::string CTableGenDlg::SummaryText(TableLayoutKind layout) const {
    if (!m_request.test)
        return {};
    std::string what;
    if (layout == TableLayoutKind::NormalCdf) {
        what = Translate("TableGenerator", "Φ(z), the area below z");
    } else if (layout == TableLayoutKind::Textbook) {
        what = Translate("TableGenerator", "critical values for upper-tail areas");
    } else {
        switch (m_request.tail) {
        case Tail::TwoSided:
            what = Translate("TableGenerator", "critical values, P between −x and x");
            break;
        case Tail::Lower:
            what = Translate("TableGenerator", "critical values, P below x (lower tail)");
            break;
        case Tail::Upper:
            what = Translate("TableGenerator", "critical values, P above x (upper tail)");
            break;
        }
    }
    //: What OK writes: %1 is the test as the main window's list names it, %2 the values
    //: and the area they are for, on a line of its own.
    return FillIn(Translate("TableGenerator", "Table of %1:\n%2"),
                  {Translate("MainDialog", m_request.test->menuName), what});
}

void CTableGenDlg::DoDataExchange(DataExchange& dx) {
    DDX_Text(dx, kDofListEdit, m_fields.dofList);
    DDX_Text(dx, kOutputFileEdit, m_fields.outputFile);
    DDX_Text(dx, kProbabilityListEdit, m_fields.probabilityList);
    int layout = m_fields.layout == TableLayoutKind::Textbook ? 1 : 0;
    DDX_CBIndex(dx, kLayoutCombo, layout);
    m_fields.layout = layout == 1 ? TableLayoutKind::Textbook : TableLayoutKind::Classic;
    DDX_Text(dx, kColumnDofListEdit, m_fields.columnDofList);
    if (!dx.Saving())
        EnableColumnList();
}

void CTableGenDlg::EnableColumnList() {
    if (Control* edit = GetDlgItem(kColumnDofListEdit))
        edit->EnableWindow(m_fields.layout == TableLayoutKind::Textbook && m_request.test &&
                           m_request.test->HasSecondDof());
}

void CTableGenDlg::OnLayoutChanged() {
    Control* combo = GetDlgItem(kLayoutCombo);
    Control* dofs = GetDlgItem(kDofListEdit);
    Control* probabilities = GetDlgItem(kProbabilityListEdit);
    if (!combo || !dofs || !probabilities)
        return;
    const TextbookConvention* textbook = m_request.test ? m_request.test->textbook : nullptr;
    m_fields.layout =
        combo->GetCurSel() == 1 && textbook ? TableLayoutKind::Textbook : TableLayoutKind::Classic;
    if (m_fields.layout == TableLayoutKind::Textbook) {
        if (!m_listsSaved) {
            m_savedDofList = dofs->GetWindowText();
            m_savedProbabilityList = probabilities->GetWindowText();
            m_listsSaved = true;
        }
        dofs->SetWindowText(textbook->dofList);
        probabilities->SetWindowText(textbook->alphaList);
        if (Control* columns = GetDlgItem(kColumnDofListEdit))
            columns->SetWindowText(textbook->columnDofList);
    } else {
        // Lists typed before the textbook came back; otherwise the program's own.
        dofs->SetWindowText(m_listsSaved ? m_savedDofList : kDefaultDofList);
        probabilities->SetWindowText(m_listsSaved ? m_savedProbabilityList
                                                  : kDefaultProbabilityList);
        m_listsSaved = false;
    }
    EnableColumnList();
    ShowLayoutTexts();
}

void CTableGenDlg::OnOK() {
    // One job at a time; OK is disabled while it runs, Enter is no way around that.
    if (m_worker.joinable())
        return;
    if (!UpdateData(true))
        return;
    const auto refuse = [this](const std::string& text, int focus) {
        MessageBox(text);
        if (Control* control = GetDlgItem(focus))
            control->SetFocus();
    };
    // Only a textbook's lists know inf; its Fisher table has columns of their own.
    const bool textbook = m_fields.layout == TableLayoutKind::Textbook;
    const TextbookConvention* convention =
        m_request.test ? FindTextbook(m_request.test->kind) : nullptr;
    // inf where the textbook prints a limit there (t and F); areas strictly inside 0..1.
    const ListInfinity infinity = textbook && convention && convention->infinity
                                      ? ListInfinity::Allowed
                                      : ListInfinity::Refused;
    const TableList probabilityKind = textbook ? TableList::Areas : TableList::Probabilities;
    const bool columns = textbook && m_request.test && m_request.test->HasSecondDof();
    // The table of Phi(z) reads no list.
    const bool grid = JobLayout() == TableLayoutKind::NormalCdf;
    // The document's "Error in %d value", then which list and why.
    const auto badItemText = [&](int r, TableList kind, const std::string& list,
                                 const std::string& listName) {
        //: %1 is the position of the first wrong item in the list, counted from 1, %2 the
        //: list's name (areas, probabilities...), %3 what is wrong with the item.
        return FillIn(Translate("TableGenerator", "Error in %1 value: %2, %3"),
                      {FormatC("%d", r + 1), listName,
                       TableListProblem(list, kind, r, infinity, WindowWording())});
    };
    const std::string dofName = Translate("TableGenerator", "degrees of freedom");
    // A test without degrees of freedom has a table of one row: its list is not read.
    const bool dofs = !grid && (!m_request.test || m_request.test->dofCount > 0);
    m_dofCount = 0;
    int r = dofs ? CountTableListItems(m_fields.dofList, TableList::DegreesOfFreedom, m_dofCount,
                                       infinity)
                 : -1;
    if (r != -1)
        return refuse(badItemText(r, TableList::DegreesOfFreedom, m_fields.dofList, dofName),
                      kDofListEdit);
    m_probabilityCount = 0;
    r = grid ? -1
             : CountTableListItems(m_fields.probabilityList, probabilityKind, m_probabilityCount,
                                   infinity);
    if (r != -1)
        return refuse(badItemText(r, probabilityKind, m_fields.probabilityList,
                                  textbook ? Translate("TableGenerator", "areas")
                                           : Translate("TableGenerator", "probabilities")),
                      kProbabilityListEdit);
    m_columnDofCount = 0;
    if (columns && (r = CountTableListItems(m_fields.columnDofList, TableList::DegreesOfFreedom,
                                            m_columnDofCount, infinity)) != -1)
        return refuse(badItemText(r, TableList::DegreesOfFreedom, m_fields.columnDofList,
                                  Translate("TableGenerator", "numerator degrees of freedom")),
                      kColumnDofListEdit);
    if (m_fields.outputFile.empty())
        return refuse(Translate("TableGenerator", "Parameter is empty"), kOutputFileEdit);
    std::string tooLarge;
    if (!CheckTableSize(m_request, static_cast<std::size_t>(m_dofCount),
                        static_cast<std::size_t>(m_probabilityCount), tooLarge,
                        static_cast<std::size_t>(m_columnDofCount), WindowWording()))
        return refuse(tooLarge, kDofListEdit);
    m_dofValues.clear();
    if (dofs)
        ParseList(m_fields.dofList, m_dofCount, m_dofValues, infinity);
    ParseList(m_fields.probabilityList, m_probabilityCount, m_probabilityValues, infinity);
    m_columnDofValues.clear();
    if (columns)
        ParseList(m_fields.columnDofList, m_columnDofCount, m_columnDofValues, infinity);
    StartJob();
}

void CTableGenDlg::StartJob() {
    for (int id : {kTableOkButton, kBrowseButton}) {
        if (Control* control = GetDlgItem(id))
            control->EnableWindow(false);
    }
    // The events exist before the worker starts, so a Cancel always reaches it.
    m_cancelEvent = std::make_unique<ManualResetEvent>();
    m_doneEvent = std::make_unique<ManualResetEvent>();
    // A lone dash is a file of that name here, not standard output as in the batch tool.
    m_jobPath = m_fields.outputFile == kStandardOutputPath ? "./-" : m_fields.outputFile;

    TableJobInput input;
    input.request = m_request;
    input.dofValues = m_dofValues;
    input.probabilityValues = m_probabilityValues;
    input.threads = m_threads;
    input.layout = JobLayout();
    input.columnDofValues = m_columnDofValues;
    input.format = TableFormatForFile(m_fields.outputFile, m_fields.html5);
    input.words = WindowWording();

    // The poster is taken here, on the user-interface thread. Its calls are dropped once
    // the window is gone, so `this` is only used while the dialog runs. Nothing here waits
    // for the user-interface thread, which may itself be waiting in Cancel.
    const UiPoster poster = Poster();
    TableJobActions actions;
    actions.setProgressText = [this, poster](const std::string& text) {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        m_statusText = text;
        if (!m_statusPosted)
            m_statusPosted = poster.Post([this] { ShowStatus(); });
    };
    actions.endWithOk = [this, poster] {
        m_pageWritten = true;
        poster.Post([this] { OnJobCompleted(); });
    };
    actions.reportFailure = [this, poster](TableJobOutcome outcome, const std::string& message) {
        poster.Post([this, outcome, message] { OnJobFailed(outcome, message); });
    };

    // The page goes to the file through the platform's sink, which the worker owns.
    auto page = std::make_unique<FileSink>(m_jobPath, WindowWording());
    try {
        m_worker = std::thread(
            [input = std::move(input), page = std::move(page), actions = std::move(actions),
             cancel = m_cancelEvent.get(),
             done = m_doneEvent.get()] { TableWorkerProc(input, *page, actions, cancel, done); });
    } catch (const std::exception& error) {
        //: %1 is what the system said.
        OnJobFailed(TableJobOutcome::NoTable,
                    FillIn(Translate("TableGenerator", "Can't start the table computation: %1"),
                           {error.what()}));
    }
}

void CTableGenDlg::ShowStatus() {
    std::string text;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        text = m_statusText;
        m_statusPosted = false;
    }
    if (Control* status = GetDlgItem(kStatusText))
        status->SetWindowText(text);
}

void CTableGenDlg::OnJobCompleted() {
    // Cancel has ended the dialog already; it opened the page if it was written.
    if (m_cancelled)
        return;
    OpenPageOnce(true);
    EndDialog(kIdOk);
}

void CTableGenDlg::OnJobFailed(TableJobOutcome outcome, const std::string& message) {
    if (m_cancelled)
        return;
    // The worker has reported its last word and is ending; a new OK may start another.
    JoinWorker();
    m_cancelEvent.reset();
    m_doneEvent.reset();
    MessageBox(message);
    for (int id : {kTableOkButton, kBrowseButton}) {
        if (Control* control = GetDlgItem(id))
            control->EnableWindow(true);
    }
    // The lists stay as typed: a write failure wants another path, a refusal shorter lists.
    const bool listsTooLong =
        outcome == TableJobOutcome::TooLarge || outcome == TableJobOutcome::OutOfMemory;
    if (Control* control = GetDlgItem(listsTooLong ? kDofListEdit : kOutputFileEdit))
        control->SetFocus();
}

void CTableGenDlg::OnCancel() {
    if (m_cancelEvent)
        m_cancelEvent->Set();
    if (m_doneEvent)
        m_doneEvent->Wait(kCancelWaitMs);
    // A Cancel that came after the last cell does not stop the page.
    if (m_pageWritten)
        OpenPageOnce(true);
    m_cancelled = true;
    EndDialog(kIdCancel);
}

void CTableGenDlg::OnBrowse() {
    SaveFileRequest request;
    request.defaultExtension = "*.html";
    request.initialName = m_fields.outputFile;
    request.flags = kOfnHideReadOnly | kOfnOverwritePrompt | kOfnExplorer;
    request.filter = FileTypesShown();
    // The type of the file named now comes first.
    switch (TableFormatForFile(m_fields.outputFile, m_fields.html5)) {
    case TableFormat::Html:
        request.initialFilter = kHtmlType;
        break;
    case TableFormat::Html5:
        request.initialFilter = kHtml5Type;
        break;
    case TableFormat::Latex:
        request.initialFilter = kLatexType;
        break;
    case TableFormat::Csv:
        request.initialFilter = kCsvType;
        break;
    case TableFormat::Markdown:
        request.initialFilter = kMarkdownType;
        break;
    }
    std::string path;
    int chosen = request.initialFilter;
    if (SaveFileDialog(request, this, path, &chosen)) {
        if (Control* edit = GetDlgItem(kOutputFileEdit))
            edit->SetWindowText(path);
        m_fields.html5 = chosen == kHtml5Type;
    }
}

void CTableGenDlg::JoinWorker() {
    if (m_worker.joinable())
        m_worker.join();
}

void CTableGenDlg::OpenPageOnce(bool tellWhereItWent) {
    if (m_pageOpened)
        return;
    m_pageOpened = true;
    // Only a file can be shown; a device or a pipe took the page as it came.
    if (!FileExists(m_jobPath))
        return;
    // With nothing to show it, the user learns where the page is before the dialog goes.
    if (!ShellOpenFile(m_jobPath) && tellWhereItWent)
        //: %1 is the page's full path, on a line of its own.
        MessageBox(FillIn(Translate("TableGenerator",
                                    "The table is written to\n%1\nbut no program could be "
                                    "started to show it."),
                          {AbsoluteFilePath(m_jobPath)}));
}
