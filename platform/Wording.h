#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a text that a person reads in a window, for the translation tools; it stays the
// English text here, and whoever shows it looks it up under its context.
#define TRANSLATABLE(context, text) text

namespace zavrilon {

// How texts that a person reads are put into words. The default keeps the English
// source, so that what is data (the batch tool's output, the pages) stays the same
// whatever the user's language; a window hands over a lookup in the user's language.
class Wording {
public:
    using Lookup = std::string (*)(const char* context, const char* source);

    Wording() = default;
    explicit Wording(Lookup lookup) : m_lookup(lookup) {}

    // The source, or its translation under context. Patterns hold %1, %2... for FillIn.
    std::string Say(const char* context, const char* source) const {
        return m_lookup ? m_lookup(context, source) : std::string(source);
    }

private:
    Lookup m_lookup = nullptr;
};

// The pattern with %1 to %9 replaced by the arguments, in one pass: an argument's own
// percent signs are never read as places. A place without an argument, and a percent sign
// before anything else, stay as they are.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& args);

} // namespace zavrilon
