/*
 * Moves values between a dialog's controls and the caller's variables, from control to variable
 * while Saving is true and the other way otherwise. The DDX functions transfer a value, and the
 * DDV functions check one against a range, only while saving. A refused value goes through Refuse,
 * which shows the message and calls Fail to mark the exchange as failed. Each DDX and DDV function
 * tests Failed first, so after one refusal the remaining calls do nothing and return false.
 */
#include "platform/gui/DataExchange.h"

#include "platform/CText.h"
#include "platform/Wording.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Internal.h"
#include "platform/gui/Shell.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QString>

#include <climits>
#include <optional>

namespace zavrilon {

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// An integer with optional blanks around it and an optional sign, within the int range.
std::optional<int> ParseInt(const QString& text) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    int digits = 0;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        value = value * 10 + (text[i].unicode() - '0');
        // The bound is one above INT_MAX because the sign is applied later: -2147483648 has to
        // pass here as 2147483648. Leaving at once also keeps a long run of digits from
        // overflowing value.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
        ++i;
        ++digits;
    }
    while (i < n && IsBlank(text[i]))
        ++i;
    // A lone sign has no digits, and in "12 3" the scan stops at index 3 of 4; both are refused.
    if (digits == 0 || i != n)
        return std::nullopt;
    value = negative ? -value : value;
    // Catches 2147483648 without a minus, which the loop lets through.
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

// Works on m_lastControl because the range checks pass no control id. Selecting the text lets the
// user type over the refused entry.
void DataExchange::Fail() {
    m_failed = true;
    if (Control* control = m_dialog.GetDlgItem(m_lastControl)) {
        control->SetFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control->Widget()))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(control->Widget());
                 combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
}

namespace {

// Null when the dialog has no such control. The callers' casts pass the null on, and they treat a
// missing control or one of another type as success, leaving the value alone.
QWidget* Exchanged(DataExchange& dx, int id) {
    dx.PrepareControl(id);
    Control* control = dx.GetDialog().GetDlgItem(id);
    return control ? control->Widget() : nullptr;
}

// The result is always false, so a caller can refuse and return in one statement.
bool Refuse(DataExchange& dx, const std::string& prompt) {
    MessageBox(prompt);
    dx.Fail();
    return false;
}

} // namespace

bool DDX_Text(DataExchange& dx, int id, int& value) {
    if (dx.Failed())
        return false;
    QWidget* w = Exchanged(dx, id);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit)
        return true;
    if (!dx.Saving()) {
        edit->setText(QString::number(value));
        return true;
    }
    const std::optional<int> parsed = ParseInt(edit->text());
    // On refusal value keeps what it held before.
    if (!parsed)
        return Refuse(dx,
                      FromQt(QCoreApplication::translate("Dialog", "Please enter an integer.")));
    value = *parsed;
    return true;
}

bool DDX_Text(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed())
        return false;
    // Called for its PrepareControl step; the text itself goes through Control, so any kind of
    // control will do.
    Exchanged(dx, id);
    Control* control = dx.GetDialog().GetDlgItem(id);
    if (!control)
        return true;
    if (dx.Saving())
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
    return true;
}

bool DDX_CBIndex(DataExchange& dx, int id, int& index) {
    if (dx.Failed())
        return false;
    auto* combo = qobject_cast<QComboBox*>(Exchanged(dx, id));
    if (!combo)
        return true;
    if (dx.Saving())
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    return true;
}

bool DDX_CBString(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed())
        return false;
    auto* combo = qobject_cast<QComboBox*>(Exchanged(dx, id));
    if (!combo)
        return true;
    const QString text = ToQt(value);
    if (dx.Saving()) {
        value = FromQt(combo->currentText());
    } else if (combo->isEditable()) {
        combo->setEditText(text);
    } else {
        // A list without an edit field selects the first item that starts with the text.
        for (int i = 0; i < combo->count(); ++i) {
            // Case is ignored and the earliest match wins; without a match the selection stays as
            // it was.
            if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    }
    return true;
}

bool DDV_MinMaxInt(DataExchange& dx, int value, int minimum, int maximum) {
    if (dx.Failed())
        return false;
    if (!dx.Saving() || (value >= minimum && value <= maximum))
        return true;
    return Refuse(dx, FillIn(FromQt(QCoreApplication::translate(
                                 "Dialog", "Please enter an integer between %1 and %2.")),
                             {FormatC("%d", minimum), FormatC("%d", maximum)}));
}

bool DDV_MinMaxDouble(DataExchange& dx, double value, double minimum, double maximum) {
    if (dx.Failed())
        return false;
    // A NaN fails both comparisons, so it is refused while saving.
    if (!dx.Saving() || (value >= minimum && value <= maximum))
        return true;
    //: The decimal separator is always the full stop, in every language.
    return Refuse(dx,
                  FillIn(FromQt(QCoreApplication::translate(
                             "Dialog", "Please enter a number between %1 and %2.\n"
                                       "(The decimal separator is the full stop, as in 0.95.)")),
                         {FormatC("%g", minimum), FormatC("%g", maximum)}));
}

} // namespace zavrilon
