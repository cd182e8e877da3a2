/*
 * Implements the recording child's log, scripted values and refusals. Every get, set and call
 * first builds a text line and passes it to protokollieren. protokollieren appends "name.line" to
 * the shared list and then throws if the member is refused, so a refused attempt still leaves its
 * line. Members without arguments keep their value under the bare member name. Members with
 * arguments keep it under the full "member(a, b)" text, so each combination of arguments has its
 * own slot.
 */
#include "library/components/AufzeichnendeKinder.h"

#include "library/components/Verweigerung.h"
#include "platform/Zahlen.h"

namespace Quindel {

namespace {

// Doubles and floats are formatted by Plattform::CStr rather than QVariant::toString, so logged
// numbers and "member(args)" keys follow that platform formatting. Every other type uses toString.
QString alsText(const QVariant& w)
{
    if (w.typeId() == QMetaType::Double || w.typeId() == QMetaType::Float)
        return Plattform::CStr(w.toDouble());
    return w.toString();
}

} // namespace

void AufzeichnendesKind::verweigern(const QString& glied, bool ja)
{
    if (ja)
        verweigert_.insert(glied);
    else
        verweigert_.remove(glied);
}

void AufzeichnendesKind::protokollieren(const QString& glied, const QString& zeile) const
{
    const bool nein = verweigert_.contains(glied);
    // The line is appended before the refusal is checked, so a refused call shows up in the log
    // with the suffix " verweigert".
    protokoll_->append(name_ + u'.' + zeile + (nein ? QStringLiteral(" verweigert") : QString()));
    if (nein)
        throw Verweigerung(name_ + u'.' + glied + QStringLiteral(" verweigert den Wert."));
}

QVariant AufzeichnendesKind::holen(const char* glied) const
{
    const QString g = QString::fromUtf8(glied);
    protokollieren(g, g);
    return werte_.value(g);
}

void AufzeichnendesKind::setzen(const char* glied, const QVariant& w)
{
    const QString g = QString::fromUtf8(glied);
    protokollieren(g, g + QStringLiteral(" := ") + alsText(w));
    // This runs only after protokollieren has returned. A refused set throws first and leaves the
    // stored value unchanged.
    werte_.insert(g, w);
}

void AufzeichnendesKind::rufen(const char* glied, const QVariant& argument)
{
    const QString g = QString::fromUtf8(glied);
    protokollieren(g, g + u'(' + (argument.isValid() ? alsText(argument) : QString()) + u')');
}

namespace {

// Builds both the log text and the value key. For example, mit("ObjektX", {1, "v"}) gives
// "ObjektX(1, v)".
QString mit(const char* glied, const QVariantList& argumente)
{
    QStringList a;
    for (const QVariant& v : argumente)
        a.append(alsText(v));
    return QString::fromUtf8(glied) + u'(' + a.join(QStringLiteral(", ")) + u')';
}

} // namespace

QVariant AufzeichnendesKind::holenMit(const char* glied, const QVariantList& argumente) const
{
    const QString z = mit(glied, argumente);
    // Refusal is checked against the bare member name, so refusing "ObjektX" refuses every
    // argument combination.
    protokollieren(QString::fromUtf8(glied), z);
    // A value scripted with vorgeben must use exactly this text, including number formatting, to
    // be found. With no match the result is an invalid QVariant.
    return werte_.value(z);
}

void AufzeichnendesKind::setzenMit(const char* glied, const QVariantList& argumente, const QVariant& w)
{
    const QString z = mit(glied, argumente);
    protokollieren(QString::fromUtf8(glied), z + QStringLiteral(" := ") + alsText(w));
    werte_.insert(z, w);
}

void AufzeichnendesKind::rufenMit(const char* glied, const QVariantList& argumente)
{
    protokollieren(QString::fromUtf8(glied), mit(glied, argumente));
}

AufzeichnendesKind* AufzeichnenderBausatz::kind(const QString& name) const
{
    const auto it = kinder_.find(name);
    // The map holds raw pointers. The child belongs to whoever holds the unique_ptr returned by
    // the factory, so this pointer is usable only while that child lives.
    return it == kinder_.end() ? nullptr : it->second;
}

} // namespace Quindel
