#pragma once

#include "core/math/CriterionRequest.h"
#include "core/tables/TableJob.h"
#include "desktop/tablegen/TableGenFields.h"
#include "platform/ManualResetEvent.h"
#include "platform/gui/Dialog.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The table generator dialog: two number lists and an output path; OK runs the table job
// on a worker thread, which writes the page, opens it and ends the dialog.
class CTableGenDlg : public zavrilon::Dialog {
public:
    explicit CTableGenDlg(zavrilon::Window* parent = nullptr);
    // Waits for the worker: the job uses this object until it has ended.
    ~CTableGenDlg() override;

    int m_dofCount = 0;
    int m_probabilityCount = 0;
    std::vector<double> m_dofValues;
    std::vector<double> m_probabilityValues;
    // The test, the tail and the method of the main window; its lists give the rest.
    CriterionRequest m_request = MakeRequest(Student);
    // Both exist from OK until the job has ended; null while editing.
    std::unique_ptr<zavrilon::ManualResetEvent> m_cancelEvent;
    std::unique_ptr<zavrilon::ManualResetEvent> m_doneEvent;
    // The texts and choices the window gives and takes back. A textbook's lists may hold
    // inf, and for Fisher the numerator's degrees of freedom across are a list of their own.
    TableGenFields m_fields;

    // Threads computing the cells; 0 for one per core.
    int m_threads = 0;

    // The file types Browse... offers, in this order.
    static const char* const kFileTypes;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zavrilon::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnBrowse();
    // The layout combo changed: a textbook fills the lists with its own, the document's
    // gives back those the textbook replaced.
    void OnLayoutChanged();

private:
    void EnableColumnList();
    // The layout the job writes: the chosen one, or the test's first textbook table.
    TableLayoutKind JobLayout() const;
    // The probability list's name, the lists a table does not read disabled, and what OK
    // will write.
    void ShowLayoutTexts();
    std::string SummaryText(TableLayoutKind layout) const;
    void StartJob();
    // On the user-interface thread, posted by the job.
    void ShowStatus();
    void OnJobCompleted();
    void OnJobFailed(TableJobOutcome outcome, const std::string& message);
    void JoinWorker();
    // Opens a written page with the desktop's program; where none could be started,
    // tellWhereItWent says so with the page's full path (not from the destructor).
    void OpenPageOnce(bool tellWhereItWent);

    std::thread m_worker;
    std::string m_jobPath;
    std::atomic<bool> m_pageWritten{false};
    bool m_pageOpened = false;
    bool m_cancelled = false;
    int m_columnDofCount = 0;
    std::vector<double> m_columnDofValues;
    // The lists before a textbook filled them: dofs, probabilities.
    bool m_listsSaved = false;
    std::string m_savedDofList;
    std::string m_savedProbabilityList;

    // The latest status text; one post at a time carries it, so a fast job cannot flood
    // the user-interface thread.
    std::mutex m_statusMutex;
    std::string m_statusText;
    bool m_statusPosted = false;
};
