/*
 * Builds one JSON document by joining strings, with no JSON library behind it. RegistryJson walks
 * the lists of tests, methods, tails, power designs and table formats in the order they are given,
 * and hands each test, design and format to a helper that returns one finished object. The helpers
 * leave no comma after their object; the loop that calls them adds the separator, since JSON
 * allows none after the last element. Texts from the registry go through Quoted and doubles
 * through Number, so escaping and precision are each settled in one place.
 */
#include "core/request/RegistryJson.h"

#include "core/math/CriterionRegistry.h"
#include "core/math/CriterionRequest.h"
#include "core/math/Noncentral.h"
#include "core/power/Power.h"
#include "core/request/RequestParser.h"
#include "core/tables/TableFormats.h"
#include "platform/CText.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 as it is.
std::string Quoted(const char* text) {
    // The opening quote is in out from the start and the closing one is added on return, so the
    // result is a complete JSON token and callers add no quotes. A null text gives the empty
    // string "", not the word null.
    std::string out = "\"";
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\')
            out += std::string("\\") + static_cast<char>(c);
        else if (c < 0x20)
            out += zavrilon::FormatC("\\u%04x", c);
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

// 17 significant digits bring any finite double back exactly when read: 0.1 is written
// 0.10000000000000001. JSON has no number for an infinity, so the values given here must be
// finite; that a degrees of freedom may be infinite is told by a flag of its own in Dofs.
std::string Number(double value) {
    return zavrilon::FormatC("%.17g", value);
}

// A test without degrees of freedom gives the empty list []. There are two symbols, so dofCount
// must not be above 2; they are the names ParseRequest looks up after the prefix.
std::string Dofs(const Criterion& test) {
    std::string out = "[";
    const char* const symbols[] = {"f1", "f2"};
    for (int k = 0; k < test.dofCount; ++k) {
        const DofRange& range = test.dofs[k];
        out += std::string(k ? ", " : "") + "{\"name\": " + Quoted(symbols[k]) +
               ", \"meaning\": " + Quoted(range.meaning) +
               ", \"minimum\": " + Number(range.minimum) +
               ", \"maximum\": " + Number(range.maximum) +
               ", \"infinite\": " + (range.infinite ? "true" : "false") + "}";
    }
    return out + "]";
}

std::string Tails(const Criterion& test) {
    std::string out = "[";
    // The bracket alone makes out one character long, so a longer out means that a tail is already
    // written and a comma is due.
    for (Tail tail : OfferedTails(test))
        out += std::string(out.size() > 1 ? ", " : "") + Quoted(TailOption(tail));
    return out + "]";
}

std::string Textbook(const Criterion& test) {
    const TextbookConvention* t = test.textbook;
    // The bare word null, without quotes, lets the reader tell a test with no textbook lists from
    // one whose lists are empty texts.
    if (!t)
        return "null";
    return "{\"title\": " + Quoted(t->title) + ", \"dofList\": " + Quoted(t->dofList) +
           ", \"columnDofList\": " + Quoted(t->columnDofList) +
           ", \"alphaList\": " + Quoted(t->alphaList) + "}";
}

// The test's noncentral form, where it has one: what the request's ncp part takes.
std::string Noncentral(const Criterion& test) {
    const NoncentralForm* form = test.noncentral;
    if (!form)
        return "null";
    // finiteDofs is true for whichever test has the form, as ParseNoncentrality refuses a nonzero
    // ncp beside infinite degrees of freedom for them all.
    return std::string("{\"part\": \"ncp\", \"symbol\": ") + Quoted(form->symbol) +
           ", \"name\": " + Quoted(form->name) + ", \"meaning\": " + Quoted(form->meaning) +
           ", \"minimum\": " + Number(form->minimum) + ", \"maximum\": " + Number(form->maximum) +
           ", \"default\": 0, \"reachesBelowZero\": " + (form->negative ? "true" : "false") +
           ", \"finiteDofs\": true}";
}

std::string Test(const Criterion& test) {
    // kind is the enumerator's number, so reordering the enum changes the data that readers of the
    // JSON get.
    return std::string("    {\"kind\": ") + zavrilon::FormatC("%d", static_cast<int>(test.kind)) +
           ", \"option\": " + Quoted(test.option) + ", \"menuName\": " + Quoted(test.menuName) +
           ", \"resultName\": " + Quoted(test.resultName) +
           ", \"plotName\": " + Quoted(test.plotName) +
           ", \"reportName\": " + Quoted(test.reportName) + ",\n     \"dofs\": " + Dofs(test) +
           ",\n     \"defaultTail\": " + Quoted(TailOption(test.defaultTail)) +
           ", \"tails\": " + Tails(test) +
           ", \"hasSearch\": " + (test.HasSearch() ? "true" : "false") +
           ", \"mayBeUnboundedAtZero\": " + (test.mayBeUnboundedAtZero ? "true" : "false") +
           ",\n     \"dofList\": " + Quoted(test.dofList) +
           ", \"probabilityList\": " + Quoted(test.probabilityList) +
           ",\n     \"textbook\": " + Textbook(test) +
           ",\n     \"noncentral\": " + Noncentral(test) + "}";
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

// A power design: its names, effect size and what it takes, for the page's power form.
std::string Design(const PowerDesignInfo& d) {
    return std::string("    {\"option\": ") + Quoted(d.option) +
           ", \"testName\": " + Quoted(d.testName) +
           ", \"effectSymbol\": " + Quoted(d.effectSymbol) + ", \"small\": " + Number(d.small) +
           ", \"medium\": " + Number(d.medium) + ", \"large\": " + Number(d.large) +
           ",\n     \"effectFormula\": " + Quoted(d.effectFormula) +
           ",\n     \"groups\": " + Flag(d.groups) + ", \"dof\": " + Flag(d.dof) +
           ", \"predictors\": " + Flag(d.predictors) + ", \"ratio\": " + Flag(d.ratio) +
           ", \"tails\": " + Flag(d.tails) + ", \"nMeaning\": " + Quoted(d.nMeaning) + "}";
}

// A table format: its name, the core's number, label, file extension and MIME type, for the
// page's menu and downloads.
std::string Format(const TableFormatEntry& f) {
    // code is the number of the format's enumerator and moves with the enum, while name is the
    // text that ParseFormatName matches.
    return std::string("    {\"name\": ") + Quoted(f.name) +
           ", \"code\": " + zavrilon::FormatC("%d", static_cast<int>(f.format)) +
           ", \"label\": " + Quoted(f.label) + ", \"extension\": " + Quoted(f.extension) +
           ", \"mimeType\": " + Quoted(f.mimeType) + ", \"classicPage\": " + Flag(f.classicPage) +
           "}";
}

} // namespace

std::string RegistryJson() {
    std::string out = "{\n  \"tests\": [\n";
    const auto all = AllCriteria();
    for (std::size_t i = 0; i < all.size(); ++i)
        out += Test(*all[i]) + (i + 1 < all.size() ? ",\n" : "\n");
    out += "  ],\n  \"methods\": [";
    // MethodNames leaves the aliases out, so a name accepted for old scripts is not offered here.
    const std::vector<std::string> methods = MethodNames();
    for (std::size_t i = 0; i < methods.size(); ++i)
        out += std::string(i ? ", " : "") + Quoted(methods[i].c_str());
    out += "],\n  \"tails\": [";
    const Tail tails[] = {Tail::TwoSided, Tail::Lower, Tail::Upper};
    // Comparing with the first tail finds the start of the list, which works because the three
    // values differ.
    for (Tail tail : tails)
        out += std::string(tail != tails[0] ? ", " : "") + Quoted(TailOption(tail));
    out += "],\n  \"powerDesigns\": [\n";
    const std::vector<PowerDesignInfo>& designs = PowerDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i)
        out += Design(designs[i]) + (i + 1 < designs.size() ? ",\n" : "\n");
    out += "  ],\n  \"formats\": [\n";
    const std::vector<TableFormatEntry>& formats = TableFormatEntries();
    for (std::size_t i = 0; i < formats.size(); ++i)
        out += Format(formats[i]) + (i + 1 < formats.size() ? ",\n" : "\n");
    return out + "  ]\n}\n";
}
