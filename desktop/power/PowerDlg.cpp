/*
 * Lets the user enter a power question with one quantity left empty, solves for it and shows the
 * answer in words and as a picture. Data exchange copies the boxes into m_texts, Parts picks what
 * the chosen design takes, and the parser turns that into a request. Solving and curve making run
 * in the background on copies, and their results are posted back to the dialog. A stop flag and a
 * generation number tell a posted step whether its result is still wanted. The converter is a side
 * path that fills the effect box from means and standard deviations.
 */
#include "desktop/power/PowerDlg.h"

#include "core/power/Power.h"
#include "core/request/PowerParser.h"
#include "platform/BackgroundWork.h"
#include "platform/gui/ChildWindow.h"
#include "platform/language/Language.h"
#include "res/Templates.h"

#include <algorithm>
#include <atomic>

using namespace zavrilon;

namespace {

// The boxes by the parser's names of their parts.
struct Box {
    // The name is the key in m_texts and in the map the parser gets, and BoxOf looks up the
    // parser's complaint by it, so its spelling must match the parser's.
    const char* part;
    int id;
};
const Box kBoxes[] = {
    {"alpha", kAlphaEdit},           {"power", kPowerEdit},
    {"effect", kEffectEdit},         {"n", kSizeEdit},
    {"groups", kGroupsEdit},         {"dof", kPowerDofEdit},
    {"predictors", kPredictorsEdit}, {"ratio", kRatioEdit},
};
const Box kConverterBoxes[] = {
    {"mean1", kMean1Edit}, {"mean2", kMean2Edit}, {"sd1", kSd1Edit},
    {"sd2", kSd2Edit},     {"n1", kN1Edit},       {"n2", kN2Edit},
};

// The tail combo's items, by the parser's names.
const char* TailPart(Tail tail) {
    // These words go to the parser and stay untranslated; TailItem has the ones the user reads.
    switch (tail) {
    case Tail::TwoSided:
        return "two-sided";
    case Tail::Upper:
        return "upper";
    case Tail::Lower:
        return "lower";
    }
    return "";
}

const char* TailItem(Tail tail) {
    // ShowDesign translates the item under the context "PowerDialog", so the context here has to
    // be the same.
    switch (tail) {
    case Tail::TwoSided:
        return TRANSLATABLE("PowerDialog", "two-sided");
    case Tail::Upper:
        return TRANSLATABLE("PowerDialog", "upper tail");
    case Tail::Lower:
        return TRANSLATABLE("PowerDialog", "lower tail");
    }
    return "";
}

// Finds the control that gets the focus when the parser blames a part.
int BoxOf(const std::string& part) {
    for (const Box& box : kBoxes) {
        if (part == box.part)
            return box.id;
    }
    for (const Box& box : kConverterBoxes) {
        if (part == box.part)
            return box.id;
    }
    if (part == "tail")
        return kPowerTailCombo;
    // Any other name, "design" and an empty one included, leads to the design combo.
    return kDesignCombo;
}

// Whether the design takes the box's part.
bool Takes(const PowerDesignInfo& info, const std::string& part) {
    if (part == "groups")
        return info.groups;
    if (part == "dof")
        return info.dof;
    if (part == "predictors")
        return info.predictors;
    if (part == "ratio")
        return info.ratio;
    // Alpha, power, effect and n have no switch in the design's description, so they count as
    // taken.
    return true;
}

// The converter gives d: only the designs whose effect size is d take it.
bool TakesD(const PowerDesignInfo& info) {
    // Made a std::string so that the characters are compared and not the pointers.
    return std::string(info.effectSymbol) == "d";
}

// Lines as the multi-line box shows them.
std::string WindowLines(const std::string& text) {
    std::string lines;
    for (char c : text) {
        if (c == '\n')
            lines += "\r\n";
        else
            lines += c;
    }
    // Line ends at the end would show as blank lines: "a\nb\n" becomes "a\r\nb\r\n" and leaves
    // here as "a\r\nb".
    while (lines.size() >= 2 && lines.compare(lines.size() - 2, 2, "\r\n") == 0)
        lines.erase(lines.size() - 2);
    return lines;
}

} // namespace

// What the worker shares with the window; it lives as long as either needs it.
struct PowerWorkerState {
    // Raising the flag does not interrupt a computation. The solver runs to its end, and the
    // posted step then drops the answer.
    std::atomic<bool> stopRequested{false};
};

// The size has no default, so with the first design's boxes untouched n is the quantity to find.
CPowerDlg::CPowerDlg(Window* parent) : Dialog(PowerDialogTemplate(), parent) {
    // The question a student asks first: two samples, d = 0.5, alpha 0.05, power 0.8.
    m_texts = {{"alpha", "0.05"}, {"power", "0.8"}, {"effect", "0.5"}};
    OnSelChange(kDesignCombo, [this] { OnDesignChanged(); });
    OnClicked(kComputeButton, [this] { OnCompute(); });
    OnClicked(kConvertButton, [this] { OnConvert(); });
    OnSelChange(kPictureCombo, [this] { ShowPicture(); });
}

CPowerDlg::~CPowerDlg() {
    // Null until the first accepted request, as only OnCompute makes the state.
    if (m_worker)
        m_worker->stopRequested = true;
}

bool CPowerDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    ShowDesign();
    const std::string plotClass = RegisterWindowClass(0, Cursor{}, BackgroundBrush::White);
    // Without a window class, or when creation fails, the dialog still opens with its answer in
    // words; ShowPicture tests IsCreated before it shows or hides either window. Both windows lie
    // over the same frame.
    if (!plotClass.empty() && m_plot.Create(plotClass, "Zavrilon_CGView_PowerPictureWindow",
                                            kWsChild | kWsBorder | kWsTabStop, Rect{}, this, 0)) {
        PlaceOver(m_plot, kPowerPlotFrame);
        // After the answer in words, before Close.
        if (Control* result = GetDlgItem(kPowerResultText))
            m_plot.SetTabOrderAfter(*result);
    }
    if (!plotClass.empty() && m_curve.Create(plotClass, "Zavrilon_PowerCurveWindow",
                                             kWsChild | kWsBorder | kWsTabStop, Rect{}, this, 0)) {
        PlaceOver(m_curve, kPowerPlotFrame);
        m_curve.SetTabOrderAfter(m_plot);
    }
    if (Control* pictures = GetDlgItem(kPictureCombo))
        pictures->SetCurSel(0);
    // Comes after the selection is set to the first item, so that the plot is shown and the curve
    // hidden from the start.
    ShowPicture();
    return true;
}

void CPowerDlg::DoDataExchange(DataExchange& dx) {
    DDX_CBIndex(dx, kDesignCombo, m_design);
    // Indexing the map adds an empty text for a part without a default, which gives each box a
    // string to exchange with.
    for (const Box& box : kBoxes)
        DDX_Text(dx, box.id, m_texts[box.part]);
    for (const Box& box : kConverterBoxes)
        DDX_Text(dx, box.id, m_texts[box.part]);
}

void CPowerDlg::OnDesignChanged() {
    m_design = GetDlgItem(kDesignCombo)->GetCurSel();
    ShowDesign();
}

void CPowerDlg::ShowDesign() {
    const std::vector<PowerDesignInfo>& designs = PowerDesigns();
    // No selection or an unknown index falls back to the first design. Parts later indexes the
    // designs with m_design without a test of its own.
    if (m_design < 0 || m_design >= static_cast<int>(designs.size()))
        m_design = 0;
    const PowerDesignInfo& info = designs[static_cast<std::size_t>(m_design)];
    for (const Box& box : kBoxes) {
        // A disabled box keeps its text. Parts skips it, and the entry is there again when the
        // user returns to a design that takes it.
        if (Control* edit = GetDlgItem(box.id))
            edit->EnableWindow(Takes(info, box.part));
    }
    // A test that rejects in the upper tail only offers that one.
    m_tails = info.tails ? std::vector<Tail>{Tail::TwoSided, Tail::Upper, Tail::Lower}
                         : std::vector<Tail>{Tail::Upper};
    // Items stand in the order of m_tails, because Parts turns the combo's index back into a tail
    // through that vector.
    std::vector<std::string> items;
    for (Tail tail : m_tails)
        items.push_back(Translate("PowerDialog", TailItem(tail)));
    if (Control* tails = GetDlgItem(kPowerTailCombo)) {
        tails->SetItems(items);
        // A change of design also puts the tail back to the first one offered.
        tails->SetCurSel(0);
        tails->EnableWindow(m_tails.size() > 1);
    }
    if (Control* symbol = GetDlgItem(kEffectSymbol))
        symbol->SetWindowText(info.effectSymbol);
    for (const Box& box : kConverterBoxes) {
        if (Control* edit = GetDlgItem(box.id))
            edit->EnableWindow(TakesD(info));
    }
    for (int id : {kConverterGroup, kConvertButton}) {
        if (Control* control = GetDlgItem(id))
            control->EnableWindow(TakesD(info));
    }
}

// Collects the request by the parser's names. With the starting texts it holds design, tail, alpha
// 0.05, power 0.8 and effect 0.5; the missing n is what the solver looks for.
std::map<std::string, std::string> CPowerDlg::Parts() const {
    const PowerDesignInfo& info = PowerDesigns()[static_cast<std::size_t>(m_design)];
    std::map<std::string, std::string> parts;
    parts["design"] = info.option;
    const int tail = GetDlgItem(kPowerTailCombo)->GetCurSel();
    if (tail >= 0 && tail < static_cast<int>(m_tails.size()))
        parts["tail"] = TailPart(m_tails[static_cast<std::size_t>(tail)]);
    // An empty box is the quantity to find; a box the design does not take is not read.
    for (const Box& box : kBoxes) {
        // Uses find because the method is const, and indexing a map could insert.
        const auto it = m_texts.find(box.part);
        if (it != m_texts.end() && !it->second.empty() && Takes(info, box.part))
            parts[box.part] = it->second;
    }
    return parts;
}

void CPowerDlg::Refuse(int messageId, int boxId, const std::string& message) {
    GetDlgItem(messageId)->SetWindowText(message);
    if (Control* box = GetDlgItem(boxId))
        box->SetFocus();
}

void CPowerDlg::OnCompute() {
    // The disabled button alone would not stop a second run, since OnOK also comes here.
    if (m_busy || !UpdateData(true))
        return;
    PowerRequest request;
    PowerUnknown unknown = PowerUnknown::Power;
    std::string message;
    std::string part;
    // Nothing is computed from a refused entry, and the last answer goes with it.
    m_resultText.clear();
    GetDlgItem(kPowerResultText)->SetWindowText("");
    m_answer = PowerAnswer();
    // With the answer just emptied this clears the picture, and the new generation number discards
    // a curve still being made for the old answer.
    ShowPicture();
    if (!ParsePowerRequest(Parts(), "", request, unknown, message, &part, WindowWording())) {
        Refuse(kPowerMessage, BoxOf(part), message);
        return;
    }
    GetDlgItem(kPowerMessage)->SetWindowText("");
    m_busy = true;
    GetDlgItem(kComputeButton)->EnableWindow(false);
    auto state = std::make_shared<PowerWorkerState>();
    m_worker = state;
    const UiPoster poster = Poster();
    // A large n takes a moment: the window stays alive meanwhile, and the answer is
    // dropped once it has closed.
    StartBackgroundWork([state, poster, request, unknown, this] {
        // The worker uses its captured copies only; members and controls wait for the posted step.
        const PowerAnswer answer = SolvePower(request, unknown);
        poster.Post([state, answer, this] {
            // Tested before any member is touched: once the destructor has raised the flag, the
            // dialog behind the captured pointer is gone.
            if (state->stopRequested)
                return;
            m_busy = false;
            GetDlgItem(kComputeButton)->EnableWindow(true);
            // Stored before ShowPicture, which reads m_answer to draw.
            m_answer = answer;
            ShowPicture();
            // The result box was emptied when the run began, so only the reason has to be shown.
            if (!answer.ok) {
                GetDlgItem(kPowerMessage)->SetWindowText(PowerWhyText(answer, WindowWording()));
                return;
            }
            m_resultText = WindowLines(PowerText(answer, WindowWording()));
            GetDlgItem(kPowerResultText)->SetWindowText(m_resultText);
        });
    });
}

// Item 0 is the plot, item 1 power against the sample size, item 2 power against the effect.
// Called for a new choice and for each change of the answer.
void CPowerDlg::ShowPicture() {
    const Control* pictures = GetDlgItem(kPictureCombo);
    const int chosen = pictures ? pictures->GetCurSel() : 0;
    const bool curve = chosen == 1 || chosen == 2;
    // Numbers the calls so that a late curve can be recognised. If item 1 starts a curve as number
    // 5 and the user then picks item 2, number 6 is current and the first curve is dropped when it
    // arrives.
    const int generation = ++m_curveGeneration;
    // Reset here because an outdated curve returns before it would clear the flag.
    m_curveBusy = false;
    if (curve) {
        // Blank until the curve is there: its hundreds of powers take up to seconds.
        m_curve.ShowCurve(PowerAnswer(), PowerCurve());
        if (m_answer.ok) {
            m_curveBusy = true;
            // A copy, since OnCompute may replace m_answer while the curve is being made. The
            // curve is then shown with the answer it was made from.
            const PowerAnswer answer = m_answer;
            const PowerCurveAxis axis =
                chosen == 1 ? PowerCurveAxis::SampleSize : PowerCurveAxis::Effect;
            const std::shared_ptr<PowerWorkerState> state = m_worker;
            const UiPoster poster = Poster();
            StartBackgroundWork([state, poster, answer, axis, generation, this] {
                const PowerCurve made = MakePowerCurve(answer, axis);
                poster.Post([state, answer, made, generation, this] {
                    if ((state && state->stopRequested) || generation != m_curveGeneration)
                        return;
                    m_curveBusy = false;
                    m_curve.ShowCurve(answer, made);
                });
            });
        }
    } else {
        m_plot.ShowPower(m_answer);
    }
    if (m_curve.IsCreated())
        m_curve.ShowWindow(curve ? kSwShow : kSwHide);
    if (m_plot.IsCreated())
        m_plot.ShowWindow(curve ? kSwHide : kSwShow);
}

void CPowerDlg::OnConvert() {
    if (!UpdateData(true))
        return;
    std::map<std::string, std::string> parts;
    // All six go in, empty ones too, unlike in Parts: here an empty box is not a quantity to find.
    for (const Box& box : kConverterBoxes)
        parts[box.part] = m_texts[box.part];
    EffectFromMeans effect;
    std::string part;
    std::string message;
    if (!ParseEffectFromMeans(parts, "", effect, part, message, WindowWording())) {
        Refuse(kConverterText, BoxOf(part), message);
        return;
    }
    GetDlgItem(kConverterText)->SetWindowText(EffectFromMeansText(effect, WindowWording()));
    m_texts["effect"] = EffectNumber(effect.d);
    // The box needs the number as well as m_texts, because the next UpdateData(true) reads the
    // boxes back and would overwrite it. Nothing is computed until the user asks.
    GetDlgItem(kEffectEdit)->SetWindowText(m_texts["effect"]);
}

void CPowerDlg::OnOK() {
    // The base class's OnOK is not called, so confirming computes and leaves the dialog open.
    OnCompute();
}

void CPowerDlg::OnCancel() {
    // Raised before the dialog ends, so an answer posted in between is dropped.
    if (m_worker)
        m_worker->stopRequested = true;
    EndDialog(kIdCancel);
}
