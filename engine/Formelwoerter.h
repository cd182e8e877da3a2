#pragma once
// The words and characters that both engines' formula compilers classify: operator and function
// words with their codes, brackets, letters, digits and the component suffixes of a quantity.
#include <QChar>
#include <QString>
#include <QStringView>

namespace Applikation::Formelwörter {

struct Operatorwort {
    const char16_t* Wort;
    int Code;
};

// The words the class step accepts as operators and functions, with their codes.
inline constexpr Operatorwort Operatorwörter[] = {
    {u"+", 1},        {u"-", 2},          {u"*", 3},
    {u"X", 4},        {u"/", 5},          {u":", 5},
    {u"^", 6},        {u"SQR", 7},        {u"sqr", 7},
    {u"Wurzel", 7},   {u"wurzel", 7},     {u"Betrag", 8},
    {u"betrag", 8},   {u"|", 8},          {u"sin", 9},
    {u"cos", 10},     {u"tan", 11},       {u"atn", 12},
    {u"arctan", 12},  {u"Richtung", 13},  {u"richtung", 13},
    {u"Richtungswinkel", 13}, {u"richtungswinkel", 13}, {u"Winkel", 13},
    {u"winkel", 13},  {u"Höhenwinkel", 14}, {u"höhenwinkel", 14},
    {u"Positiv", 15}, {u"positiv", 15},
};

inline int operatorCodeAusWort(const QString& e)
{
    for (const auto& w : Operatorwörter)
        if (e == QStringView(w.Wort))
            return w.Code;
    return 0;
}

inline bool istKlammer(const QString& e)
{
    return e == u"(" || e == u")" || e == u"[" || e == u"]" || e == u"{" || e == u"}";
}

inline bool istBuchstabe(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

inline bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Component code of a suffix letter; 0 for an unknown one.
inline int suffixCode(QChar c)
{
    switch (c.unicode()) {
    case u'x': return 1;
    case u'y': return 2;
    case u'z': return 3;
    case u'b': return 4;
    case u'w': return 5;
    case u's': return 6;
    default: return 0;
    }
}

} // namespace Applikation::Formelwörter
