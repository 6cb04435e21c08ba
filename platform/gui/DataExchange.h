#pragma once

#include <string>

namespace zavrilon {

class Dialog;

// One run of a dialog's data exchange, loading (members to controls) or saving (controls
// to members, with validation). After a refusal every further step is skipped and
// returns false, so DoDataExchange can stop at the failing step.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    bool Saving() const { return m_saving; }
    bool Failed() const { return m_failed; }
    Dialog& GetDialog() const { return m_dialog; }

    // The control of the last exchange step, where a refusal puts the focus.
    void PrepareControl(int id) { m_lastControl = id; }
    // Ends the exchange as failed and puts the focus on the last control exchanged.
    void Fail();

private:
    Dialog& m_dialog;
    bool m_saving;
    bool m_failed = false;
    int m_lastControl = 0;
};

// Exchange steps. Each returns false when the exchange has failed (now or earlier).
bool DDX_Text(DataExchange& dx, int id, int& value);
bool DDX_Text(DataExchange& dx, int id, std::string& value);
bool DDX_CBIndex(DataExchange& dx, int id, int& index);
bool DDX_CBString(DataExchange& dx, int id, std::string& value);
// Range checks; they test only when saving.
bool DDV_MinMaxInt(DataExchange& dx, int value, int minimum, int maximum);
bool DDV_MinMaxDouble(DataExchange& dx, double value, double minimum, double maximum);

} // namespace zavrilon
