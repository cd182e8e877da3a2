#pragma once
// Renaming in a model as both editions' editing does it: every name equal to the old one (exact
// comparison) takes the new one.
#include <QString>

namespace Applikation::Umbenennung {

namespace Intern {

// An element of a list, held in place or by pointer.
template <typename E>
auto& element(E& e)
{
    if constexpr (requires { e.get(); })
        return *e;
    else
        return e;
}

} // namespace Intern

// The entries of each list of names.
template <typename... Listen>
void Einträge(const QString& alt, const QString& neu, Listen&... listen)
{
    const auto ersetzen = [&](auto& liste) {
        for (auto& name : liste)
            if (name == alt)
                name = neu;
    };
    (ersetzen(listen), ...);
}

// Every element of each list that belongs to sub-model `alt` moves to `neu`.
template <typename... Listen>
void TeilModell(const QString& alt, const QString& neu, Listen&... listen)
{
    const auto ersetzen = [&](auto& liste) {
        for (auto& e : liste) {
            auto& el = Intern::element(e);
            if (el.TeilModellName == alt)
                el.TeilModellName = neu;
        }
    };
    (ersetzen(listen), ...);
}

// Assignments and rates of change follow a renamed quantity: the start and target names of the
// assignments, the state name of the rates. Nothing happens when either name is empty.
template <typename Zuordnungen, typename Änderungen>
void Größe(const QString& vorher, const QString& nachher, const Zuordnungen& zuordnungen,
           const Änderungen& änderungen)
{
    if (vorher.isEmpty() || nachher.isEmpty())
        return;
    for (const auto& z : zuordnungen) {
        if (z->GrößenNameStart == vorher)
            z->GrößenNameStart = nachher;
        if (z->GrößenNameZiel == vorher)
            z->GrößenNameZiel = nachher;
    }
    for (const auto& r : änderungen)
        if (r->ZustandsName == vorher)
            r->ZustandsName = nachher;
}

} // namespace Applikation::Umbenennung
