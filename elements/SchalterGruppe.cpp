#include "elements/SchalterGruppe.h"

#include "platform/Twips.h"

namespace Applikation {

QStringList SchalterGruppe::listeTeilen(const QString& liste)
{
    QStringList einträge = (liste + u';').split(u';');
    einträge.removeLast(); // what follows the last ";" is no entry
    if (einträge.size() > AnzahlPlätze)
        einträge = einträge.mid(0, AnzahlPlätze);
    return einträge;
}

SchalterGruppe::SchalterGruppe(Edition edition, QWidget* eltern, double schalterBreite, double schalterHöhe,
                               Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), farbQuelle_(farbQuelle),
      schalterGröße_(Plattform::pixelAusTwips(schalterBreite), Plattform::pixelAusTwips(schalterHöhe))
{
}

sSchalter& SchalterGruppe::Schalter(int k)
{
    k = std::clamp(k, 1, AnzahlPlätze);
    // The switches before it are made first, so that the switches lie above one another and
    // follow one another in the order of their numbers, as when all were made at once.
    for (int i = 1; i <= k; ++i) {
        std::unique_ptr<sSchalter>& platz = schalter_[static_cast<std::size_t>(i - 1)];
        if (platz)
            continue;
        auto s = sSchalter::erzeugen(edition_, this, farbQuelle_);
        s->resize(schalterGröße_);
        s->hide();
        s->Klick.verbinden([this, i] { geklickt(i); });
        platz = std::move(s);
        schalterEinrichten(*platz);
    }
    return *schalter_[static_cast<std::size_t>(k - 1)];
}

void SchalterGruppe::setSchalterListe(const QString& liste)
{
    liste_ = liste;
    Anordnen();
    EigenschaftGeändert(QStringLiteral("SchalterListe"));
}

void SchalterGruppe::setSchriftart(const QString& v)
{
    schriftart_ = v;
    Anordnen();
    EigenschaftGeändert(QStringLiteral("Schriftart"));
}

void SchalterGruppe::setSchriftgröße(int v)
{
    schriftgröße_ = v;
    Anordnen();
    EigenschaftGeändert(QStringLiteral("Schriftgröße"));
}

void SchalterGruppe::schriftGeben(sSchalter& s, const QString& art, int größe)
{
    s.setSchriftart(art);
    s.setSchriftgröße(größe);
}

// A switch not made yet takes the colours and the font when it is made.
void SchalterGruppe::FarbschemaAktualisieren()
{
    for (auto& s : schalter_)
        if (s)
            s->FarbschemaAktualisieren();
}

void SchalterGruppe::SchriftenAktualisieren()
{
    for (auto& s : schalter_)
        if (s)
            s->SchriftenAktualisieren();
    Anordnen();
}

void SchalterGruppe::geklickt(int k)
{
    QString beschriftung = Schalter(k).Beschriftung();
    Klick(beschriftung);
}

void SchalterGruppe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Anordnen();
}

void SchalterGruppe::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Anordnen();
}

} // namespace Applikation
