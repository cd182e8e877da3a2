#pragma once
// Names of parameterised cases: fixed and readable, so that ctest lists the same names in every
// build and a failing case can be named, rerun and followed over time. Without a generator a
// case is only a number, or, printed, its parameter's bytes and pointers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace Fallnamen {

// Umlauts and ß spelled out; nullptr when the text at i starts none of them.
inline const char* umlaut(std::string_view text, std::size_t i)
{
    static constexpr std::pair<std::string_view, const char*> tafel[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
    for (const auto& [zeichen, ersatz] : tafel)
        if (text.substr(i, zeichen.size()) == zeichen)
            return ersatz;
    return nullptr;
}

inline bool erlaubt(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The signs of a formula as words, so that "a-p" and "a+p" get different names.
inline const char* zeichenwort(char c)
{
    switch (c) {
    case '+': return "plus";
    case '-': return "minus";
    case '*': return "mal";
    case '/': return "durch";
    case '^': return "hoch";
    case '(': return "auf";
    case ')': return "zu";
    case '[': return "eckig_auf";
    case ']': return "eckig_zu";
    case '.': return "punkt";
    case ',': return "komma";
    case '|': return "strich";
    case ';': return "semikolon";
    default: return nullptr;
    }
}

// Only the letters, digits and '_' that a test name may hold: umlauts spelled out, formula
// signs as words between '_' when `zeichenAlsWort`, every other sign left out. "leer" for a
// text that keeps nothing.
inline std::string testname(std::string_view text, bool zeichenAlsWort = false)
{
    std::string n;
    const auto trenner = [&n] {
        if (!n.empty() && n.back() != '_')
            n += '_';
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (erlaubt(c)) {
            n += c;
        } else if (const char* e = umlaut(text, i)) {
            n += e;
            ++i; // each is two bytes in UTF-8
        } else if (const char* w = zeichenAlsWort ? zeichenwort(c) : nullptr) {
            trenner();
            n += w;
            trenner();
        } else if (zeichenAlsWort && c == ' ') {
            trenner();
        }
    }
    while (!n.empty() && n.back() == '_')
        n.pop_back();
    return n.empty() ? std::string("leer") : n;
}

// A formula as a test name: "a+p*2" gives "a_plus_p_mal_2", "5" gives "Zahl_5" (digits alone
// would read as a bare index).
inline std::string formelname(std::string_view formel)
{
    const std::string n = testname(formel, true);
    return n.find_first_not_of("0123456789") == std::string::npos ? "Zahl_" + n : n;
}

// A case's struct prints as the name of its case, so that a failing case's message names it
// ("GetParam() = ...") instead of showing its bytes. The namespace that holds the struct takes
// these in with `using Fallnamen::PrintTo;`; a struct named otherwise brings a PrintTo of its own.
template <class Fall>
concept MitName = requires(const Fall& f) { std::string_view(f.name); };

template <class Fall>
concept MitFormel = !MitName<Fall> && requires(const Fall& f) { std::string_view(f.formel); };

template <MitName Fall>
void PrintTo(const Fall& fall, std::ostream* aus)
{
    *aus << testname(fall.name);
}

template <MitFormel Fall>
void PrintTo(const Fall& fall, std::ostream* aus)
{
    *aus << formelname(fall.formel);
}

// Names each case by its table row's `name`.
struct NachName {
    template <class Fall>
    std::string operator()(const ::testing::TestParamInfo<Fall>& info) const
    {
        return testname(info.param.name);
    }
};

// Names each case by its table row's `formel`, spelled out by formelname.
struct NachFormel {
    template <class Fall>
    std::string operator()(const ::testing::TestParamInfo<Fall>& info) const
    {
        return formelname(info.param.formel);
    }
};

// Names each case by its text, for a parameter that is a word such as a method's name.
struct NachText {
    std::string operator()(const ::testing::TestParamInfo<const char*>& info) const
    {
        return testname(info.param);
    }
};

} // namespace Fallnamen
