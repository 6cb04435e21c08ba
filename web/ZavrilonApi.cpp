// The page's way into the core: plain C functions, a request going in as a JSON object of
// named parts (as zv_check_request gives it back), so that no argument order is the
// contract, the script needs nothing of C++ and a change in the core touches this file only.
// Texts are returned in a buffer that the next call replaces; the script copies them at once.

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/CriterionRequest.h"
#include "core/math/ExactQuantile.h"
#include "core/math/PlotDensity.h"
#include "core/plot/PlotModel.h"
#include "core/power/Power.h"
#include "core/request/PowerParser.h"
#include "core/request/RequestParser.h"
#include "core/result/AnswerText.h"
#include "core/result/CriterionText.h"
#include "core/tables/NormalTables.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableJob.h"
#include "core/tables/TableLayout.h"
#include "core/tables/TablePages.h"
#include "core/tables/Textbook.h"
#include "platform/ByteSink.h"
#include "platform/CText.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::string g_text;
double g_number = 0;
int g_count = 0;

const char* Give(std::string text) {
    g_text = std::move(text);
    return g_text.c_str();
}

CriterionKind Kind(int kind) {
    return static_cast<CriterionKind>(kind);
}

// The page's codes of the tails: 0 two-sided, 1 below x, 2 above x.
Tail TailOfCode(int code) {
    return code == 1 ? Tail::Lower : code == 2 ? Tail::Upper : Tail::TwoSided;
}

// The request of the window's inputs, found as the window finds it (method 0: the default,
// the exact value), exactly and saying so (1) or by the search alone (2); in the tail of its
// code where the test offers it, else the test's own.
CriterionRequest Request(int kind, double f1, double f2, double p, int method, int tail = -1) {
    CriterionRequest request = MakeRequest(Kind(kind), f1, f2, p);
    request.method = method == 1 ? Method::Exact : method == 2 ? Method::Search : Method::Default;
    if (request.test && tail >= 0 && OffersTail(*request.test, TailOfCode(tail)))
        request.tail = TailOfCode(tail);
    return request;
}

// The table the page or a worker works on: the job's input, its cells as the engine makes
// them and, in the page, the blocks the workers' cells go into.
struct Table {
    TableJobInput input;
    std::unique_ptr<TableCells> cells;
    TableBlocks blocks;
    // Cells of the last compute, unit after unit, each in list order of the probabilities.
    std::vector<double> computed;
};

Table g_table;

// The words of the page's language, by context and English source; empty for English.
std::map<std::pair<std::string, std::string>, std::string> g_words;

std::string Lookup(const char* context, const char* source) {
    const auto found = g_words.find({context, source});
    return found == g_words.end() ? std::string(source) : found->second;
}

zavrilon::Wording PageWording() {
    return g_words.empty() ? zavrilon::Wording() : zavrilon::Wording(Lookup);
}

// The page's plot: the core's model, which the canvas only draws.
PlotModel g_plot;

// The power section's last answer, and its picture: the same model, drawn on its own canvas.
PowerAnswer g_power;
// The unknowns by PowerUnknown, as the answer's JSON names them.
const char* const kUnknowns[] = {"power", "n", "effect", "alpha"};
PlotModel g_powerPlot;

// A text's width in the canvas's label font, as the page measures it.
EM_JS(double, PageTextWidth, (const char* text), {
    const measure = Module["plotMeasure"];
    return measure ? measure(UTF8ToString(text)) : 7 * UTF8ToString(text).length;
});

double g_lineHeight = 16;

// A number for JSON: no infinities or not-a-number, which it cannot carry.
std::string JsonNumber(double v) {
    return std::isfinite(v) ? zavrilon::FormatC("%.6g", v) : std::string("0");
}

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\')
            out += std::string("\\") + ch;
        else if (c < 0x20)
            out += zavrilon::FormatC("\\u%04x", c);
        else
            out += ch;
    }
    return out + "\"";
}

std::string JsonPoints(const std::vector<PlotPoint>& points) {
    std::string out = "[";
    for (const PlotPoint& p : points)
        out += (out.size() > 1 ? "," : "") + JsonNumber(p.x) + "," + JsonNumber(p.y);
    return out + "]";
}

const char* AreaKindName(PlotAreaKind kind) {
    switch (kind) {
    case PlotAreaKind::Probability:
        return "probability";
    case PlotAreaKind::PValue:
        return "p-value";
    case PlotAreaKind::Alpha:
        return "alpha";
    case PlotAreaKind::Beta:
        return "beta";
    }
    return "probability";
}

const char* KeyKindName(PlotKeyKind kind) {
    switch (kind) {
    case PlotKeyKind::Curve:
        return "curve";
    case PlotKeyKind::Alternative:
        return "alternative";
    case PlotKeyKind::Alpha:
        return "alpha";
    case PlotKeyKind::Beta:
        return "beta";
    }
    return "curve";
}

// The canvas's size in CSS pixels and its label font's line height, for a model.
void SizePlot(PlotModel& model, int width, int height, double lineHeight) {
    g_lineHeight = lineHeight;
    model.SetTextMeasure([](const std::string& text) {
        return PlotTextSize{PageTextWidth(text.c_str()), g_lineHeight};
    });
    model.SetWording(PageWording());
    model.SetSize(width, height);
    model.Refit(false, true);
}

// which: 0 widen x, 1 narrow x, 2 raise the top, 3 lower it, 4 home; 1 when a step was made.
int StepPlot(PlotModel& model, int which) {
    switch (which) {
    case 0:
        return model.WidenX() ? 1 : 0;
    case 1:
        return model.NarrowX() ? 1 : 0;
    case 2:
        return model.RaiseY() ? 1 : 0;
    case 3:
        return model.LowerY() ? 1 : 0;
    default:
        model.RestoreHome();
        return 1;
    }
}

// The scene as JSON: every coordinate in the canvas's CSS pixels.
std::string SceneJson(const PlotModel& model) {
    const PlotScene& s = model.Scene();
    const PlotRect& a = s.plotArea;
    std::string out = "{\"usable\":" + std::string(s.usable ? "true" : "false");
    out += ",\"plotArea\":[" + std::to_string(a.left) + "," + std::to_string(a.top) + "," +
           std::to_string(a.right) + "," + std::to_string(a.bottom) + "]";
    out += ",\"axes\":" + JsonPoints({s.yAxisTop, s.origin, s.xAxisEnd});
    out += ",\"ticks\":[";
    for (std::size_t i = 0; i < s.ticks.size(); ++i)
        out += (i ? "," : "") + JsonPoints({s.ticks[i].from, s.ticks[i].to});
    out += "],\"areas\":[";
    for (std::size_t i = 0; i < s.areas.size(); ++i)
        out += (i ? "," : "") + JsonPoints(s.areas[i].outline);
    // What each area is, in the order of areas: its colour is the renderer's.
    out += "],\"areaKinds\":[";
    for (std::size_t i = 0; i < s.areas.size(); ++i)
        out += std::string(i ? "," : "") + "\"" + AreaKindName(s.areas[i].kind) + "\"";
    out += "],\"curve\":" + JsonPoints(s.curve) + ",\"alternative\":" + JsonPoints(s.alternative);
    out += ",\"keys\":[";
    for (std::size_t i = 0; i < s.keys.size(); ++i) {
        const PlotRect& b = s.keys[i].box;
        out += std::string(i ? "," : "") + "{\"kind\":\"" + KeyKindName(s.keys[i].kind) +
               "\",\"box\":[" + std::to_string(b.left) + "," + std::to_string(b.top) + "," +
               std::to_string(b.right) + "," + std::to_string(b.bottom) + "]}";
    }
    out += "],\"marks\":[";
    bool first = true;
    for (const PlotMark& m : s.marks) {
        if (!m.hasLine)
            continue;
        out += (first ? "" : ",") + JsonPoints({m.from, m.to});
        first = false;
    }
    out += "],\"texts\":[";
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
        const PlotText& t = s.texts[i];
        out += std::string(i ? "," : "") + "{\"text\":" + JsonText(t.text) +
               ",\"x\":" + JsonNumber(t.at.x) + ",\"y\":" + JsonNumber(t.at.y) +
               ",\"value\":" + (t.ink == PlotInk::Value ? "true" : "false") +
               ",\"boxed\":" + (t.boxed ? "true" : "false") + "}";
    }
    out += "],\"description\":" + JsonText(model.Description()) + "}";
    return out;
}

// Only the page keeps the whole table; a worker needs none of it.
void EnsureBlocks(Table& t) {
    if (!t.blocks.empty() || !t.cells)
        return;
    t.blocks.assign(t.cells->Probabilities().size(),
                    std::vector<double>(static_cast<std::size_t>(t.cells->Units())));
}

// A table's list checked and read as the batch tool and the table generator do; false with
// the message in the text buffer.
bool TakeList(const char* text, TableList kind, ListInfinity infinity,
              std::vector<double>& values) {
    int count = 0;
    const int bad = CountTableListItems(text, kind, count, infinity);
    if (bad != -1) {
        Give(zavrilon::FillIn(PageWording().Say("TableGenerator", "Error in %1 value"),
                              {std::to_string(bad + 1)}) +
             ": " + TableListProblem(text, kind, bad, infinity));
        return false;
    }
    return ParseList(text, count, values, infinity);
}

// A flat JSON object, {"f1": "4", "kind": 1, ...}, as the page sends a request's parts: a
// text as itself, a number, true, false or null as its JSON spelling; false for anything
// else.
bool ReadParts(const char* json, std::map<std::string, std::string>& parts) {
    const std::string s = json ? json : "";
    std::size_t i = 0;
    const auto skip = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r'))
            ++i;
    };
    const auto text = [&](std::string& out) {
        skip();
        if (i >= s.size() || s[i] != '"')
            return false;
        for (++i; i < s.size() && s[i] != '"'; ++i) {
            if (s[i] != '\\') {
                out += s[i];
                continue;
            }
            if (++i >= s.size())
                return false;
            const char e = s[i];
            if (e == 'u') {
                if (i + 4 >= s.size())
                    return false;
                const std::string hex = s.substr(i + 1, 4);
                char* end = nullptr;
                const unsigned long c = std::strtoul(hex.c_str(), &end, 16);
                if (end != hex.c_str() + 4)
                    return false;
                i += 4;
                // A code point of the basic plane as UTF-8; the page sends no other escapes.
                if (c < 0x80) {
                    out += static_cast<char>(c);
                } else if (c < 0x800) {
                    out += static_cast<char>(0xC0 | (c >> 6));
                    out += static_cast<char>(0x80 | (c & 0x3F));
                } else {
                    out += static_cast<char>(0xE0 | (c >> 12));
                    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (c & 0x3F));
                }
            } else {
                const char* const from = "bfnrt";
                const char* const to = "\b\f\n\r\t";
                const char* at = std::strchr(from, e);
                out += at && e ? to[at - from] : e;
            }
        }
        if (i >= s.size())
            return false;
        ++i;
        return true;
    };
    // A bare value: its letters up to the next separator.
    const auto token = [&](std::string& out) {
        skip();
        const std::size_t from = i;
        while (i < s.size() && !std::strchr(",} \n\t\r\"", s[i]))
            ++i;
        out = s.substr(from, i - from);
        return !out.empty();
    };
    skip();
    if (i >= s.size() || s[i++] != '{')
        return false;
    skip();
    if (i < s.size() && s[i] == '}')
        return true;
    for (;;) {
        std::string key;
        std::string value;
        if (!text(key))
            return false;
        skip();
        if (i >= s.size() || s[i++] != ':' || !(text(value) || token(value)))
            return false;
        parts[key] = value;
        skip();
        if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
        }
        return i < s.size() && s[i] == '}';
    }
}

// A number for the page's JSON.parse, which reads 1e999 as Infinity.
std::string JsonReal(double v) {
    if (std::isinf(v))
        return v > 0 ? "1e999" : "-1e999";
    return std::isnan(v) ? "null" : zavrilon::FormatC("%.17g", v);
}

int TailCode(Tail tail) {
    return tail == Tail::Lower ? 1 : tail == Tail::Upper ? 2 : 0;
}

// A refusal for the page: the part it names (the first word of the English message, as the
// parser names the part) and the message in the page's language.
std::string RefusalJson(const std::string& message, const std::string& said) {
    return "{\"ok\":false,\"field\":" + JsonText(message.substr(0, message.find(' '))) +
           ",\"message\":" + JsonText(said) + "}";
}

std::string RefusalJson(const std::string& message) {
    return RefusalJson(message, message);
}

using Parts = std::map<std::string, std::string>;

// A refusal of the power question: the first part its English message names (the message
// may begin "give n ..." or "alpha, power, ..."), and the message as said in the page's words.
std::string PowerRefusalJson(const std::string& message, const std::string& said) {
    static const char* const names[] = {"design", "effect", "alpha", "power",      "n",
                                        "tail",   "groups", "dof",   "predictors", "ratio"};
    std::size_t from = 0;
    while (from < message.size()) {
        const std::size_t end = message.find_first_of(" ,:", from);
        const std::string word = message.substr(from, end - from);
        for (const char* name : names) {
            if (word == name)
                return "{\"ok\":false,\"field\":" + JsonText(word) +
                       ",\"message\":" + JsonText(said) + "}";
        }
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    return RefusalJson(message, said);
}

// A number of the parts; the page writes an infinity or not-a-number as the text Infinity,
// -Infinity or NaN, which JSON has no number for. fallback when the part is missing.
double Real(const Parts& parts, const char* key, double fallback = 0) {
    const auto found = parts.find(key);
    if (found == parts.end())
        return fallback;
    if (found->second == "null")
        return std::nan("");
    return std::strtod(found->second.c_str(), nullptr);
}

int Whole(const Parts& parts, const char* key, int fallback) {
    return static_cast<int>(Real(parts, key, fallback));
}

bool Flag(const Parts& parts, const char* key) {
    const auto found = parts.find(key);
    return found != parts.end() && found->second == "true";
}

std::string Text(const Parts& parts, const char* key) {
    const auto found = parts.find(key);
    return found == parts.end() ? std::string() : found->second;
}

// The request of the page's JSON, {"kind":..,"f1":..,"f2":..,"p":..,"x":..,"ncp":..,
// "tail":code,"method":code}, as zv_check_request answers (with "alpha" where it is asked
// by a level); a missing tail is the test's own, a missing ncp 0 (the test itself).
CriterionRequest RequestOf(const Parts& parts) {
    CriterionRequest request =
        Request(Whole(parts, "kind", -1), Real(parts, "f1"), Real(parts, "f2"), Real(parts, "p"),
                Whole(parts, "method", 0), Whole(parts, "tail", -1));
    request.statistic = Real(parts, "x");
    request.ncp = Real(parts, "ncp");
    // Asked by the level of the test: P is the tail's P of that level.
    if (parts.count("alpha"))
        SetLevel(request, Real(parts, "alpha"));
    return request;
}

Parts PartsOf(const char* json) {
    Parts parts;
    ReadParts(json, parts);
    return parts;
}
} // namespace

extern "C" {

// --- One value ---

// request: the JSON of a request (see RequestOf); the value itself is then zv_number().
EMSCRIPTEN_KEEPALIVE const char* zv_result_text(const char* requestJson) {
    const CriterionRequest request = RequestOf(PartsOf(requestJson));
    g_number = CriterionValue(request);
    return Give(CriterionText(request, g_number, PageWording()));
}

// The window's "P of x" lines for the request's statistic x in its tail, found exactly; P
// itself is then zv_number().
EMSCRIPTEN_KEEPALIVE const char* zv_probability_text(const char* requestJson) {
    Parts parts = PartsOf(requestJson);
    parts["method"] = "1";
    parts.erase("p");
    parts.erase("alpha");
    const CriterionRequest request = RequestOf(parts);
    g_number = CriterionProbability(request);
    return Give(ProbabilityText(request, g_number, PageWording()));
}

// What the request's value means and how others ask it (the batch tool's --explain line;
// empty for a value that failed), and the note where its P looks like a level typed as P,
// as JSON {"meaning":..,"hint":..}; the request's JSON holds the value as "value".
EMSCRIPTEN_KEEPALIVE const char* zv_value_meaning(const char* requestJson) {
    const Parts parts = PartsOf(requestJson);
    const CriterionRequest request = RequestOf(parts);
    const double value = Real(parts, "value");
    const std::string meaning =
        IsFailureValue(request, value) ? "" : ExplainValue(request, value, PageWording());
    return Give("{\"meaning\":" + JsonText(meaning) +
                ",\"hint\":" + JsonText(LevelHint(request, PageWording())) + "}");
}

// What P of the request's statistic x means, its p-value, and how others ask it (the batch
// tool's --explain line).
EMSCRIPTEN_KEEPALIVE const char* zv_probability_meaning(const char* requestJson) {
    Parts parts = PartsOf(requestJson);
    parts["method"] = "1";
    parts.erase("p");
    parts.erase("alpha");
    const CriterionRequest request = RequestOf(parts);
    const double probability = CriterionProbability(request);
    return Give(probability >= 0 ? ExplainProbability(request, probability, PageWording()) : "");
}

// A translation for the result text; the page gives those of its language, none for
// English. The tables are data and never translated.
EMSCRIPTEN_KEEPALIVE void zv_set_word(const char* context, const char* source,
                                      const char* translation) {
    g_words[{context, source}] = translation;
}

EMSCRIPTEN_KEEPALIVE void zv_clear_words() {
    g_words.clear();
}

// --- A request, read by the core's parser ---

// parts: a JSON object of the request's texts as typed or linked (test, f1, f2, ncp, p,
// alpha, x, tail, method); asks: "value", "probability" or "distribution". The answer is
// JSON: {"ok":true,"kind":..,"f1":..,"f2":..,"p":..,"x":..,"ncp":..,"tail":code,
// "method":code}, or
// {"ok":false,"field":name,"message":text} for the first part refused.
EMSCRIPTEN_KEEPALIVE const char* zv_check_request(const char* partsJson, const char* asks) {
    std::map<std::string, std::string> parts;
    if (!ReadParts(partsJson, parts))
        return Give(RefusalJson("request is not a JSON object of texts"));
    const std::string what = asks ? asks : "";
    const RequestAsks asked = what == "probability"    ? RequestAsks::Probability
                              : what == "distribution" ? RequestAsks::Distribution
                                                       : RequestAsks::Value;
    Method method = Method::Default;
    std::string message;
    const auto methodPart = parts.find("method");
    if (methodPart != parts.end()) {
        if (!ParseMethodName("method", methodPart->second, method, message)) {
            std::string said;
            ParseMethodName("method", methodPart->second, method, said, PageWording());
            return Give(RefusalJson(message, said));
        }
        parts.erase(methodPart);
    }
    CriterionRequest request;
    if (!ParseRequest(parts, "", asked, request, message)) {
        // Read again for the words alone: a translation need not begin with the part's name.
        CriterionRequest again;
        std::string said;
        ParseRequest(parts, "", asked, again, said, PageWording());
        return Give(RefusalJson(message, said));
    }
    const int methodCode = method == Method::Exact ? 1 : method == Method::Search ? 2 : 0;
    return Give("{\"ok\":true,\"kind\":" + std::to_string(static_cast<int>(request.test->kind)) +
                ",\"f1\":" + JsonReal(request.f1) + ",\"f2\":" + JsonReal(request.f2) +
                ",\"p\":" + JsonReal(request.probability) +
                ",\"x\":" + JsonReal(request.statistic) + ",\"ncp\":" + JsonReal(request.ncp) +
                ",\"tail\":" + std::to_string(TailCode(request.tail)) +
                ",\"method\":" + std::to_string(methodCode) +
                (request.hasLevel ? ",\"alpha\":" + JsonReal(request.level) : std::string()) + "}");
}

// parts: a JSON object of the power question's texts as typed or linked, named as the batch
// tool's power options (design, effect, alpha, power, n, tail, groups, dof, predictors,
// ratio); a part left out is the unknown. The answer is JSON: {"ok":true,"unknown":..,
// "text":..,"number":.., the solved question and its test}, {"ok":false,"field":name,
// "message":text} for the first part refused, or {"ok":false,"field":"","message":why}
// when the question has no answer (no n reaches the power, say).
EMSCRIPTEN_KEEPALIVE const char* zv_power(const char* partsJson) {
    Parts parts;
    if (!ReadParts(partsJson, parts))
        return Give(RefusalJson("request is not a JSON object of texts"));
    PowerRequest request;
    PowerUnknown unknown = PowerUnknown::Power;
    std::string message;
    g_power = PowerAnswer();
    if (!ParsePowerRequest(parts, "", request, unknown, message)) {
        // Read again for the words alone: the box is found from the English message.
        std::string said;
        ParsePowerRequest(parts, "", request, unknown, said, nullptr, PageWording());
        return Give(PowerRefusalJson(message, said));
    }
    const PowerAnswer answer = SolvePower(request, unknown);
    g_power = answer;
    if (!answer.ok)
        return Give("{\"ok\":false,\"field\":\"\",\"message\":" +
                    JsonText(PowerWhyText(answer, PageWording())) + "}");
    const PowerRequest& r = answer.solved;
    const PowerPoint& at = answer.point;
    return Give(
        "{\"ok\":true,\"unknown\":" + JsonText(kUnknowns[static_cast<int>(answer.unknown)]) +
        ",\"text\":" + JsonText(PowerText(answer, PageWording())) + ",\"number\":" +
        JsonText(PowerNumber(answer)) + ",\"design\":" + JsonText(DesignInfo(r.design).option) +
        ",\"tail\":" + JsonText(TailOption(r.tail)) + ",\"effect\":" + JsonReal(r.effect) +
        ",\"alpha\":" + JsonReal(r.alpha) + ",\"power\":" + JsonReal(at.power) +
        ",\"n\":" + std::to_string(at.n) + ",\"n2\":" + std::to_string(at.n2) + ",\"total\":" +
        std::to_string(at.total) + ",\"df1\":" + JsonReal(at.df1) + ",\"df2\":" + JsonReal(at.df2) +
        ",\"ncp\":" + JsonReal(at.ncp) + ",\"critical\":" + JsonReal(at.critical) +
        // The rest of the answer, for zv_power_answer in another copy of the core.
        ",\"askedPower\":" + JsonReal(r.power) + ",\"askedN\":" + std::to_string(r.n) +
        ",\"groups\":" + std::to_string(r.groups) + ",\"dof\":" + std::to_string(r.dof) +
        ",\"predictors\":" + std::to_string(r.predictors) + ",\"ratio\":" + JsonReal(r.ratio) +
        "}");
}

// An answer of zv_power as JSON, made by another copy of the core (a worker), as this copy's
// last answer, for the power picture: nothing is computed again. Anything but an answer
// ({"ok":false,...}) leaves no answer.
EMSCRIPTEN_KEEPALIVE void zv_power_answer(const char* answerJson) {
    const Parts parts = PartsOf(answerJson);
    g_power = PowerAnswer();
    if (!Flag(parts, "ok"))
        return;
    PowerAnswer answer;
    const std::string unknown = Text(parts, "unknown");
    for (int k = 0; k < 4; ++k) {
        if (unknown == kUnknowns[k])
            answer.unknown = static_cast<PowerUnknown>(k);
    }
    PowerRequest& r = answer.solved;
    const std::string design = Text(parts, "design");
    for (const PowerDesignInfo& info : PowerDesigns()) {
        if (design == info.option)
            r.design = info.design;
    }
    const std::string tail = Text(parts, "tail");
    for (Tail t : {Tail::TwoSided, Tail::Lower, Tail::Upper}) {
        if (tail == TailOption(t))
            r.tail = t;
    }
    r.effect = Real(parts, "effect");
    r.alpha = Real(parts, "alpha");
    r.power = Real(parts, "askedPower");
    r.n = static_cast<long long>(Real(parts, "askedN"));
    r.groups = Whole(parts, "groups", 0);
    r.dof = Whole(parts, "dof", 0);
    r.predictors = Whole(parts, "predictors", 0);
    r.ratio = Real(parts, "ratio", 1);
    PowerPoint& at = answer.point;
    at.n = static_cast<long long>(Real(parts, "n"));
    at.n2 = static_cast<long long>(Real(parts, "n2"));
    at.total = static_cast<long long>(Real(parts, "total"));
    at.df1 = Real(parts, "df1");
    at.df2 = Real(parts, "df2");
    at.ncp = Real(parts, "ncp");
    at.critical = Real(parts, "critical");
    at.power = Real(parts, "power");
    answer.ok = true;
    g_power = answer;
}

// A table's list as the batch tool checks it (kind 0 degrees of freedom, 1 probabilities,
// 2 upper-tail areas; infinity: "inf" is an item), as JSON: {"ok":true,"count":n} or
// {"ok":false,"position":k,"message":why}.
EMSCRIPTEN_KEEPALIVE const char* zv_check_list(const char* list, int kind, int infinity) {
    const ListInfinity inf = infinity ? ListInfinity::Allowed : ListInfinity::Refused;
    const TableList tableList = kind == 0   ? TableList::DegreesOfFreedom
                                : kind == 1 ? TableList::Probabilities
                                            : TableList::Areas;
    int count = 0;
    const int bad = CountTableListItems(list, tableList, count, inf);
    if (bad == -1)
        return Give("{\"ok\":true,\"count\":" + std::to_string(count) + "}");
    return Give("{\"ok\":false,\"position\":" + std::to_string(bad) + ",\"message\":" +
                JsonText(TableListProblem(list, tableList, bad, inf, PageWording())) + "}");
}

// --- Numbers and lists ---

// 1 when the whole text is a number; the number is then zv_number().
EMSCRIPTEN_KEEPALIVE int zv_parse_double(const char* text) {
    return ParseDouble(g_number, text) ? 1 : 0;
}

// The k-th degrees of freedom (from 0) of the test as typed: 0 when good, 1 when it is no
// number, 2 when it is out of range; the number is then zv_number().
EMSCRIPTEN_KEEPALIVE int zv_parse_dof(int kind, int k, const char* text) {
    const Criterion* c = FindCriterion(Kind(kind));
    if (!c)
        return 1;
    switch (ParseDof(*c, k, text, g_number)) {
    case FieldError::None:
        return 0;
    case FieldError::NotANumber:
        return 1;
    case FieldError::OutOfRange:
        return 2;
    }
    return 1;
}

// The smallest (which 0) or largest (1) finite value of the k-th degrees of freedom.
EMSCRIPTEN_KEEPALIVE double zv_dof_range(int kind, int k, int which) {
    const Criterion* c = FindCriterion(Kind(kind));
    if (!c || k < 0 || k >= c->dofCount)
        return 0;
    return which == 0 ? c->dofs[k].minimum : c->dofs[k].maximum;
}

EMSCRIPTEN_KEEPALIVE double zv_number() {
    return g_number;
}

EMSCRIPTEN_KEEPALIVE int zv_count() {
    return g_count;
}

EMSCRIPTEN_KEEPALIVE const char* zv_format(const char* format, double value) {
    return Give(zavrilon::FormatC(format, value));
}

// --- The test's description, for the form and the plot ---

EMSCRIPTEN_KEEPALIVE int zv_test_count() {
    return static_cast<int>(AllCriteria().size());
}

// 1 a second degrees of freedom, 2 two-sided, 4 unbounded at 0, 8 no degrees of freedom;
// 16, 32 and 64 for the tails it offers (two-sided, lower, upper); -1 for no test.
EMSCRIPTEN_KEEPALIVE int zv_test_flags(int kind) {
    const Criterion* c = FindCriterion(Kind(kind));
    if (!c)
        return -1;
    int flags = (c->HasSecondDof() ? 1 : 0) | (c->defaultTail == Tail::TwoSided ? 2 : 0) |
                (c->mayBeUnboundedAtZero ? 4 : 0) | (c->dofCount == 0 ? 8 : 0);
    for (int code = 0; code < 3; ++code)
        flags |= OffersTail(*c, TailOfCode(code)) ? 16 << code : 0;
    return flags;
}

// which: 0 the plot's title, 1 the batch tool's --test, 3 the report's name, else the
// result text's.
EMSCRIPTEN_KEEPALIVE const char* zv_test_name(int kind, int which) {
    const Criterion* c = FindCriterion(Kind(kind));
    if (!c)
        return Give("");
    switch (which) {
    case 0:
        return Give(c->plotName);
    case 1:
        return Give(c->option);
    case 3:
        return Give(c->reportName);
    default:
        return Give(c->resultName);
    }
}

// The tail a level (alpha) of the test means without a tail given: 0 two-sided, 2 upper;
// -1 for no test.
EMSCRIPTEN_KEEPALIVE int zv_level_tail(int kind) {
    const Criterion* c = FindCriterion(Kind(kind));
    return c ? TailCode(LevelTail(*c)) : -1;
}

// The tail of a code as a link names it (which 0, as the batch tool's --tail) or as the
// result text does (1, "upper tail").
EMSCRIPTEN_KEEPALIVE const char* zv_tail_name(int code, int which) {
    return Give(which == 0 ? TailOption(TailOfCode(code)) : TailName(TailOfCode(code)));
}

// The area P means for the test: 0 two-sided, 1 below x, 2 above x; -1 for no test.
EMSCRIPTEN_KEEPALIVE int zv_test_tail(int kind) {
    const Criterion* c = FindCriterion(Kind(kind));
    if (!c)
        return -1;
    switch (c->defaultTail) {
    case Tail::TwoSided:
        return 0;
    case Tail::Lower:
        return 1;
    case Tail::Upper:
        return 2;
    }
    return -1;
}

EMSCRIPTEN_KEEPALIVE double zv_prepare(int kind, double f1, double f2) {
    const Criterion* c = FindCriterion(Kind(kind));
    return c ? PlotNormaliser(*c, f1, f2) : 0;
}

EMSCRIPTEN_KEEPALIVE double zv_density(int kind, double x, double f1, double f2, double norm) {
    const Criterion* c = FindCriterion(Kind(kind));
    return c ? PlotDensity(*c, x, f1, f2, norm) : 0;
}

// The peak's height; its abscissa is zv_number().
EMSCRIPTEN_KEEPALIVE double zv_peak(int kind, double f1, double f2) {
    const Criterion* c = FindCriterion(Kind(kind));
    double height = 0;
    g_number = 0;
    if (c)
        PlotPeak(*c, f1, f2, height, g_number);
    return height;
}

// --- The plot: the core's model; the canvas draws its scene ---

// The canvas's size in CSS pixels and its label font's line height; the page measures the
// widths (Module.plotMeasure).
EMSCRIPTEN_KEEPALIVE void zv_plot_size(int width, int height, double lineHeight) {
    SizePlot(g_plot, width, height, lineHeight);
}

// New settings, from their shape: the request's JSON (its method and x are not drawn).
EMSCRIPTEN_KEEPALIVE void zv_plot_show(const char* requestJson) {
    Parts parts = PartsOf(requestJson);
    parts.erase("method");
    parts.erase("x");
    g_plot.SetWording(PageWording());
    g_plot.Show(RequestOf(parts));
}

// An answer: the request's JSON with "value", a critical value of P, or with "ofStatistic":
// true the statistic x whose p-value's area is shaded (P is then the tail's P of x). The
// method is the one the value was found by: a failure value of the search is no area.
EMSCRIPTEN_KEEPALIVE void zv_plot_result(const char* resultJson) {
    const Parts parts = PartsOf(resultJson);
    PlotResult result;
    result.settings = RequestOf(parts);
    result.value = Real(parts, "value");
    result.ofStatistic = Flag(parts, "ofStatistic");
    result.settings.statistic = result.ofStatistic ? result.value : 0;
    const double p = result.settings.probability;
    result.failed =
        result.ofStatistic ? std::isnan(p) : IsFailureValue(result.settings, result.value);
    g_plot.SetWording(PageWording());
    g_plot.SetResult(result);
}

// which: 0 widen x, 1 narrow x, 2 raise the top, 3 lower it, 4 home; 1 when a step was made.
EMSCRIPTEN_KEEPALIVE int zv_plot_step(int which) {
    return StepPlot(g_plot, which);
}

// A press at (x, y) in CSS pixels: a zoom step on an axis's strip; 1 when it made one.
EMSCRIPTEN_KEEPALIVE int zv_plot_press(int x, int y, int narrow) {
    return g_plot.Press(x, y, narrow != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* zv_plot_scene() {
    return Give(SceneJson(g_plot));
}

// --- The power picture: the last power answer (zv_power) in a model of its own ---

EMSCRIPTEN_KEEPALIVE void zv_power_plot_size(int width, int height, double lineHeight) {
    SizePlot(g_powerPlot, width, height, lineHeight);
}

// Both densities, the critical value(s), alpha and beta shaded; blank after a refusal.
EMSCRIPTEN_KEEPALIVE void zv_power_plot_show() {
    g_powerPlot.SetWording(PageWording());
    g_powerPlot.SetPower(g_power);
}

EMSCRIPTEN_KEEPALIVE int zv_power_plot_step(int which) {
    return StepPlot(g_powerPlot, which);
}

EMSCRIPTEN_KEEPALIVE int zv_power_plot_press(int x, int y, int narrow) {
    return g_powerPlot.Press(x, y, narrow != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* zv_power_plot_scene() {
    return Give(SceneJson(g_powerPlot));
}

// --- Tables ---

// Takes the lists for a table of the request ({"kind", "method", "tail", "dofList",
// "probabilityList"}, kind, method and tail as in a request's JSON) as the batch tool does: 0
// when a list is refused or the table is too large (the message is then zv_message()),
// otherwise the number of units (rows of work) the table has.
EMSCRIPTEN_KEEPALIVE int zv_table_set(const char* tableJson) {
    const Parts parts = PartsOf(tableJson);
    const std::string dofList = Text(parts, "dofList");
    const std::string probabilityList = Text(parts, "probabilityList");
    Table t;
    t.input.request = Request(Whole(parts, "kind", -1), 0, 0, 0, Whole(parts, "method", 0),
                              Whole(parts, "tail", -1));
    t.input.words = PageWording();
    const Criterion* c = t.input.request.test;
    if (!c) {
        Give("There is no such test.");
        return 0;
    }
    // A test without degrees of freedom has one row and no list.
    if ((c->dofCount > 0 && !TakeList(dofList.c_str(), TableList::DegreesOfFreedom,
                                      ListInfinity::Refused, t.input.dofValues)) ||
        !TakeList(probabilityList.c_str(), TableList::Probabilities, ListInfinity::Refused,
                  t.input.probabilityValues))
        return 0;
    std::string message;
    if (!CheckTableSize(t.input, message)) {
        Give(message);
        return 0;
    }
    t.cells = std::make_unique<TableCells>(MakeTableCells(t.input));
    const long long units = t.cells->Units();
    g_table = std::move(t);
    return static_cast<int>(units);
}

EMSCRIPTEN_KEEPALIVE const char* zv_message() {
    return g_text.c_str();
}

EMSCRIPTEN_KEEPALIVE int zv_table_probabilities() {
    return g_table.cells ? static_cast<int>(g_table.cells->Probabilities().size()) : 0;
}

// Up to this many units the page hands them out longest first, as the job plans them.
EMSCRIPTEN_KEEPALIVE double zv_table_planned_units() {
    return static_cast<double>(kMaxPlannedUnits);
}

// The cells of units [begin, end) as the job makes them (TableCells::ComputeUnits), unit
// after unit in the list's order of probabilities. Each unit depends on nothing else, so
// any split gives the same cells.
EMSCRIPTEN_KEEPALIVE const double* zv_table_compute(int begin, int end) {
    Table& t = g_table;
    t.computed.clear();
    if (t.cells)
        t.cells->ComputeUnits(begin, end, nullptr, t.computed);
    return t.computed.data();
}

// A rough cost of every unit, so that the page can hand out the longest first; the order
// changes no cell.
EMSCRIPTEN_KEEPALIVE const double* zv_table_costs() {
    Table& t = g_table;
    t.computed.clear();
    if (t.cells)
        t.computed = t.cells->UnitCosts();
    return t.computed.data();
}

// Room for the cells of units [begin, end), laid out as zv_table_compute gives them; the
// page writes a worker's cells there and then calls zv_table_store.
EMSCRIPTEN_KEEPALIVE double* zv_table_room(int begin, int end) {
    g_table.computed.assign(static_cast<std::size_t>(std::max(0, end - begin)) *
                                static_cast<std::size_t>(zv_table_probabilities()),
                            0);
    return g_table.computed.data();
}

EMSCRIPTEN_KEEPALIVE void zv_table_store(int begin, int end) {
    Table& t = g_table;
    EnsureBlocks(t);
    const std::size_t m = t.blocks.size();
    for (int u = begin; u < end; ++u) {
        for (std::size_t j = 0; j < m; ++j)
            t.blocks[j][static_cast<std::size_t>(u)] =
                t.computed[static_cast<std::size_t>(u - begin) * m + j];
    }
}

// The status text of cell first with done cells finished (as the window's status line
// words it).
EMSCRIPTEN_KEEPALIVE const char* zv_table_progress(int first, int done) {
    const Table& t = g_table;
    const std::size_t m = static_cast<std::size_t>(zv_table_probabilities());
    if (m == 0)
        return Give("");
    const long long unit = static_cast<long long>(static_cast<std::size_t>(first) / m);
    const double p = t.cells->Probabilities()[static_cast<std::size_t>(first) % m];
    const UnitDofs f = t.cells->Dofs(unit);
    return Give(t.cells->Test().progressText(p, f.f1, f.f2, done, t.cells->Cells()));
}

// The stored table written in format (TableFormat: 0 the page, 1 CSV, 2 Markdown, 3 LaTeX,
// 4 HTML5) as the job writes it; its length is zv_count().
EMSCRIPTEN_KEEPALIVE const char* zv_table_write(int format, int digits) {
    Table& t = g_table;
    g_count = 0;
    if (!t.cells)
        return Give("");
    EnsureBlocks(t);
    t.input.format = static_cast<TableFormat>(format);
    t.input.digits = digits;
    zavrilon::StringSink page;
    WriteTablePage(t.input, CellsLayout(*t.cells, t.blocks),
                   [&page](const std::string& piece) { return page.Write(piece); });
    g_count = static_cast<int>(page.Bytes().size());
    return Give(page.Take());
}

// --- Textbook tables ---

// The lists a textbook prints for the test: 0 its rows, 1 its columns of f1 (a test with
// two degrees of freedom), 2 its upper-tail areas; empty for no test.
EMSCRIPTEN_KEEPALIVE const char* zv_textbook_list(int kind, int which) {
    const TextbookConvention* t = FindTextbook(Kind(kind));
    if (!t)
        return Give("");
    return Give(which == 0 ? t->dofList : which == 1 ? t->columnDofList : t->alphaList);
}

// A textbook table as the batch tool writes it, by the table job itself (its values are
// exact and quick), of {"kind", "rows", "columns", "alphas", "format"} (TableFormat as in
// zv_table_write); the bytes, with their length in zv_count(), or empty with the message in
// zv_message() when the lists are refused or the table cannot be written.
EMSCRIPTEN_KEEPALIVE const char* zv_textbook_table(const char* textbookJson) {
    const Parts parts = PartsOf(textbookJson);
    const std::string rowList = Text(parts, "rows");
    const std::string columnList = Text(parts, "columns");
    const std::string alphaList = Text(parts, "alphas");
    TableJobInput input;
    input.request = MakeRequest(Kind(Whole(parts, "kind", -1)));
    input.format = static_cast<TableFormat>(Whole(parts, "format", 0));
    input.threads = 1;
    g_count = 0;
    input.words = PageWording();
    const Criterion* c = input.request.test;
    if (!c)
        return Give("There is no such test.");
    // The textbook's first table, as the batch tool's --layout textbook gives it; a normal
    // probability table has no lists.
    input.layout = TextbookLayoutOf(*c);
    if (input.layout == TableLayoutKind::Textbook) {
        if (!c->textbook)
            return Give("Textbooks print no table of this test of its own.");
        // inf only where the table prints a limit there, as the batch tool takes the lists.
        const ListInfinity infinity =
            c->textbook->infinity ? ListInfinity::Allowed : ListInfinity::Refused;
        if (!TakeList(rowList.c_str(), TableList::DegreesOfFreedom, infinity, input.dofValues) ||
            !TakeList(alphaList.c_str(), TableList::Areas, infinity, input.probabilityValues) ||
            (c->HasSecondDof() && !TakeList(columnList.c_str(), TableList::DegreesOfFreedom,
                                            infinity, input.columnDofValues)))
            return "";
    }
    std::string failure;
    TableJobActions actions;
    actions.reportFailure = [&failure](TableJobOutcome, const std::string& message) {
        failure = message;
    };
    zavrilon::StringSink page;
    if (RunTableJob(input, page, actions, nullptr) != TableJobOutcome::Completed) {
        g_text = failure;
        return "";
    }
    g_count = static_cast<int>(page.Bytes().size());
    return Give(page.Take());
}

} // extern "C"
