// Model file writer of the library's engine: the engine's sub-models become chapters at the end
// of the file, everything else of the file is carried over line by line. The output goes to the
// working copy or a new temporary file; the model file is replaced only once the output is
// complete, keeping the previous one as ".bak". A failed write leaves the model file as it was
// and records "konnte nicht neu geschrieben werden".
#include "library/engine/cBerechnung.h"

#include "engine/Behaltenezeilen.h"
#include "engine/Umbenennung.h"
#include "library/engine/mBerechnung.h"
#include "platform/Ordnerdatei.h"
#include "platform/Schreibgrund.h"
#include "platform/Temporaerdateien.h"
#include "platform/Textdatei.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <QFile>
#include <type_traits>

namespace Quindel {

namespace {

QString zahl(double wert)
{
    // Full precision, for SI factors and start values, which are written unrounded.
    return Plattform::CStr(wert);
}

QString r2(double wert)
{
    // Two decimals, used for symbol positions and sub-model origins.
    return Plattform::CStr(Plattform::Round(wert, 2));
}

QString r4(double wert)
{
    // Four decimals, used only for the relative middle of assignments.
    return Plattform::CStr(Plattform::Round(wert, 4));
}

QString formatiert(const QString& text)
{
    // Units, formulas and rates pass through mBerechnung::FormelTextAufbereiten before they are
    // written.
    return mBerechnung::FormelTextAufbereiten(text);
}

// A quantity marked neither vector nor scalar is written as a scalar, so its line reads back.
QString vektorWort(int v)
{
    return v == cGröße::Vektor ? QStringLiteral("Vektor") : QStringLiteral("Skalar");
}

QString zeile(const QString& wort, const QStringList& felder)
{
    // Example: zeile("Referenz", {"a", "b"}) gives "Referenz a ; b"; an empty field list gives the
    // word followed by one blank.
    return wort + QLatin1Char(' ') + felder.join(QStringLiteral(" ; "));
}

} // namespace

// Builds the one chapter line for a quantity from its type: keyword, then fields joined by " ; ".
// Start values are written multiplied by the SI factor, the inverse of the division applied when
// data set values are read in. A type outside the four handled gives an empty string, and every
// caller here skips empty lines.
QString cBerechnung::ElementZeile(const cGröße& g) const
{
    const QString sx = r2(g.SymbolX), sy = r2(g.SymbolY);
    switch (g.Typ) {
    case cGröße::Zustand:
    case cGröße::Parameter: {
        QStringList f{g.Name, g.Formelzeichen, formatiert(g.Einheit), zahl(g.SIFaktor), vektorWort(g.Vektoriell),
                      zahl(g.StartX * g.SIFaktor), zahl(g.StartY * g.SIFaktor), zahl(g.StartZ * g.SIFaktor), sx, sy};
        // Only a state with NurPositiv == -1 gets the trailing "Positiv" field; parameters never
        // do. This is the same flag that RateAnwenden uses to clamp the state at zero.
        if (g.Typ == cGröße::Zustand && g.NurPositiv == -1)
            f.append(QStringLiteral("Positiv"));
        return zeile(g.Typ == cGröße::Zustand ? QStringLiteral("Zustand") : QStringLiteral("Parameter"), f);
    }
    case cGröße::Zwischengröße:
        // A reference carries no unit, SI factor or kind, only the referenced sub-model and
        // quantity names and the symbol position.
        if (g.ZwischengrößenVariante == cGröße::VarianteReferenz)
            return zeile(QStringLiteral("Referenz"), {g.Name, g.Formelzeichen, g.ReferenzModell, g.ReferenzGrößeName, sx, sy});
        if (g.ZwischengrößenVariante == cGröße::VarianteFormel)
            // The two empty table fields read " ; ; ; " between formula and unit.
            return zeile(QStringLiteral("Zwischengröße"), {g.Name, g.Formelzeichen, QStringLiteral("Formel"),
                                                           formatiert(g.Formel) + QStringLiteral(" ; ; ; ")
                                                               + formatiert(g.Einheit),
                                                           zahl(g.SIFaktor), vektorWort(g.Vektoriell), sx, sy});
        // Every variant that is neither reference nor formula is written as a table line,
        // including one whose variant was never set.
        return zeile(QStringLiteral("Zwischengröße"),
                     {g.Name, g.Formelzeichen, QStringLiteral("Tabelle"), g.TabellenGröße, g.TabellenDateiName(),
                      g.TabellenKapitel(), formatiert(g.Einheit), zahl(g.SIFaktor), vektorWort(g.Vektoriell), sx, sy});
    case cGröße::Verzweigung:
        // The comparison is stored as its operator sign, looked up through
        // mBerechnung::VergleichsZeichen.
        return zeile(QStringLiteral("Verzweigung"),
                     {g.Name, g.Formelzeichen, formatiert(g.Einheit), zahl(g.SIFaktor), vektorWort(g.Vektoriell),
                      g.ArgumentName1, mBerechnung::VergleichsZeichen(static_cast<short>(g.Vergleich)), g.ArgumentName2,
                      g.VerweisName1, g.VerweisName2, sx, sy});
    default:
        return QString();
    }
}

// Art selects the list (1 quantities, 2 rates, 3 assignments) and Nummer is the 1-based position
// in it, as the element loop in Schreiben passes k + 1. An unknown Art or a number with no element
// gives an empty string.
QString cBerechnung::ElementZeile(short Art, short Nummer) const
{
    if (Art == 1) {
        const cGröße* g = größeNr(Nummer);
        return g ? ElementZeile(*g) : QString();
    }
    if (Art == 2) {
        const cÄnderung* r = änderungNr(Nummer);
        return r ? zeile(QStringLiteral("Änderung"), {r->Name, r->Formelzeichen, r->ZustandsName, formatiert(r->Rate),
                                                      r2(r->SymbolX), r2(r->SymbolY)})
                 : QString();
    }
    if (Art == 3) {
        const cZuordnung* z = zuordnungNr(Nummer);
        return z ? zeile(QStringLiteral("Zuordnung"),
                         {z->GrößenNameStart, z->GrößenNameZiel, r4(z->RelMitteX), r4(z->RelMitteY)})
                 : QString();
    }
    return QString();
}

bool cBerechnung::Schreiben(short Temporär, const QString& Auslassen)
{
    // Without a current sub-model nothing is written and no error is recorded.
    if (AktuellesTeilModell_.isEmpty())
        return false;
    // A refusal of the system adds its reason, and for the component's folder the way out (the
    // working copy lies in the temporary folder); the record's sentence gets its point from the
    // record.
    auto fehlschlag = [this](const QString& grund = QString(), bool imOrdner = true) {
        // The reason's last character is dropped with chopped(1) before it is appended. Every
        // failure is recorded under "Modelldatei" with the current sub-model's name, and the
        // lambda always returns false.
        QString text = QStringLiteral("konnte nicht neu geschrieben werden");
        if (!grund.isEmpty())
            text += QStringLiteral(". ") + (imOrdner ? mBerechnung::Speicherhinweis(grund, true) : grund).chopped(1);
        FehlerEintragen(QStringLiteral("Modelldatei"), AktuellesTeilModell_, text, 0, 0);
        return false;
    };
    // The backup name replaces the last four characters of the model file name, so a shorter name
    // cannot form one. Example: "a.mdl" becomes "a.bak".
    if (ModellDatei_.size() < 4)
        return fehlschlag();
    const QString modell = DateiImPfad(ModellDatei_);
    const QString sicherung = modell.isEmpty() ? QString()
                                               : DateiImPfad(ModellDatei_.left(ModellDatei_.size() - 4) + QStringLiteral(".bak"));
    if (sicherung.isEmpty())
        return fehlschlag();
    // An existing working copy is written over again. A fresh one is only remembered in
    // ArbeitsDatei_ further down, when the output is kept as the working copy.
    QString ausgabe = ArbeitsDatei_.isEmpty() ? ArbeitsDateiAnlegen() : ArbeitsDatei_;
    if (ausgabe.isEmpty())
        return fehlschlag();

    // Carried-over lines keep their bytes, line ends and code page included; the engine's own
    // lines are written as UTF-8 with CR LF (the reader decodes each line on its own).
    QByteArray aus;
    auto übernehmen = [&](const QString& text, const QByteArray& bytes) {
        // A blank line that follows a blank line is dropped, so runs of blank lines collapse to
        // one. LetzteZeile_ is a member and is not reset here, so the last line of an earlier call
        // also counts; while it is empty, leading blank lines are dropped too.
        if (text.isEmpty() && LetzteZeile_.isEmpty())
            return;
        aus += bytes;
        // Bytes that already end in CR or LF keep their own line end; any other line gets CR LF.
        if (!bytes.endsWith('\n') && !bytes.endsWith('\r'))
            aus += "\r\n";
        LetzteZeile_ = text;
    };
    auto schreibe = [&](const QString& z) { übernehmen(z, Plattform::Textdatei::zeilenBytes(z)); };
    // Headers of the chapters the engine writes itself. A chapter named Auslassen is not among
    // them, so if the file holds it, that chapter is carried over as it stands and is not written
    // from the engine.
    QSet<QString> eigene;
    for (const QString& m : TeilModelle_)
        if (m != Auslassen)
            eigene.insert(QLatin1Char('[') + m + QLatin1Char(']'));
    if (mBerechnung::DateiVorhanden(modell)) {
        std::vector<Plattform::Textdatei::Rohzeile> alt;
        // lesenRoh returns an error text, empty on success. A read failure stops the call before
        // anything is written.
        if (!Plattform::Textdatei::lesenRoh(modell, alt).isEmpty())
            return fehlschlag();
        bool überspringen = false;
        for (const Plattform::Textdatei::Rohzeile& z : alt) {
            // The skip state changes only at lines starting with '[', so a chapter runs to the
            // next header line. Lines before the first header are always kept, and headers are
            // compared after trimming blanks.
            if (z.Text.startsWith(QLatin1Char('[')))
                überspringen = eigene.contains(Plattform::ohneRandBlanks(z.Text));
            if (!überspringen)
                übernehmen(z.Text, z.Bytes);
        }
    }
    // Elements by sub-model, in the engine's order; one whose line was only partly read
    // follows among the kept lines.
    QHash<QString, std::vector<QString>> zeilen;
    // A rate goes with the state quantity it was tied to when that is deleted: the user removed
    // the state, and the rate's line must not wait for it (engine/Wartezeilen.h).
    const auto entfällt = [this](const auto& e) {
        // For a rate, the element counts as gone when it is deleted itself or when its state
        // quantity exists and is deleted. Quantities and assignments go by their own flag only.
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, cÄnderung>) {
            const cGröße* zustand = größeNr(e.Zustandsnummer);
            return e.Gelöscht || (zustand && zustand->Gelöscht);
        } else {
            return e.Gelöscht != 0;
        }
    };
    const auto elemente = [&](short art, const auto& liste) {
        for (std::size_t k = 0; k < liste.size(); ++k)
            if (!entfällt(*liste[k]) && !liste[k]->Unvollständig) {
                const QString z = ElementZeile(art, static_cast<short>(k + 1));
                if (!z.isEmpty())
                    zeilen[liste[k]->TeilModellName].push_back(z);
            }
    };
    elemente(1, Größen_);
    elemente(2, Änderungen_);
    elemente(3, Zuordnungen_);
    // Gives rückschrift the current state of one element: whether it is gone, its sub-model, and
    // its current line unless gone. A number with no element leaves the Elementstand at its
    // defaults.
    const auto stand = [this, &entfällt](short art, short nummer) {
        Applikation::Elementstand s;
        const auto übernehmen = [&](const auto* e) {
            if (e) {
                s.Gelöscht = entfällt(*e);
                s.TeilModellName = e->TeilModellName;
            }
        };
        if (art == 1)
            übernehmen(größeNr(nummer));
        else if (art == 2)
            übernehmen(änderungNr(nummer));
        else if (art == 3)
            übernehmen(zuordnungNr(nummer));
        if (!s.Gelöscht)
            s.Abbild = ElementZeile(art, nummer);
        return s;
    };
    // Link pairs whose target was cleared, as ModellVerknüpfungEntfernen does, are dropped here.
    // The rest are grouped by source sub-model in the order of the pair lists.
    QHash<QString, std::vector<QString>> links;
    for (std::size_t i = 0; i < ModellPaarVon_.size(); ++i)
        if (!ModellPaarNach_[i].isEmpty())
            links[ModellPaarVon_[i]].push_back(ModellPaarNach_[i]);
    // Chapters are appended in the order of TeilModelle_, each as blank line, header, origin,
    // links, element lines and then the kept lines that rückschrift lets through.
    for (const QString& m : TeilModelle_) {
        if (m == Auslassen)
            continue;
        // The blank separator is dropped by übernehmen when the preceding line was already blank.
        schreibe(QString());
        schreibe(QLatin1Char('[') + m + QLatin1Char(']'));
        schreibe(QStringLiteral("Nullpunkt ") + r2(NullX(m)) + QStringLiteral(" ; ") + r2(NullY(m)));
        for (const QString& ziel : links.value(m))
            schreibe(QStringLiteral("Einbinden ") + ziel);
        for (const QString& z : zeilen.value(m))
            schreibe(z);
        for (const Rohzeile& roh : BehalteneZeilen_) {
            // For each kept line, rückschrift decides whether it is written as read, replaced by
            // the element's current line, or left out for this chapter.
            switch (Applikation::rückschrift(roh, m, stand)) {
            case Applikation::Rückschrift::WieGelesen:
                schreibe(roh.Text);
                break;
            case Applikation::Rückschrift::Neu:
                if (const QString z = ElementZeile(roh.Elementart, roh.Elementnummer); !z.isEmpty())
                    schreibe(z);
                break;
            case Applikation::Rückschrift::Nichts:
                break;
            }
        }
    }
    // Until this point nothing has touched the disk. A non-empty returned text is the system's
    // reason for refusing the write.
    if (const QString grund = Plattform::Textdatei::schreibenBytes(ausgabe, aus); !grund.isEmpty()) {
        // A working copy made just now goes again; an earlier one keeps the changes it holds.
        if (ArbeitsDatei_.isEmpty())
            QFile::remove(ausgabe);
        return fehlschlag(grund, false);
    }
    // With Temporär -1 or 1 the output becomes the working copy and the model file stays
    // untouched; TeilModellVerknüpfen and ModellVerknüpfungEntfernen call it this way.
    if (Temporär == -1 || Temporär == 1) {
        ArbeitsDatei_ = ausgabe;
        return true;
    }
    // The working copy is forgotten only once the model file holds it: a failed commit keeps
    // the unsaved changes, and a fresh output that cannot be committed is not left behind.
    auto commitFehlgeschlagen = [&](const QString& grund) {
        // Only a file created by this call is removed; an earlier working copy stays registered.
        if (ArbeitsDatei_.isEmpty())
            Plattform::Temporärdateien::entfernen(ausgabe);
        return fehlschlag(grund);
    };
    // The old model file becomes the backup once the new one is whole on the disk; a backup
    // that cannot be made does not stop the save.
    if (const QString grund = Plattform::Textdatei::schreibenMitSicherung(modell, aus, sicherung); !grund.isEmpty())
        return commitFehlgeschlagen(grund);
    // After a successful commit the temporary file is deleted, whether it was created now or
    // earlier.
    ArbeitsDatei_.clear();
    Plattform::Temporärdateien::entfernen(ausgabe);
    return true;
}

// ---- Editing -------------------------------------------------------------------------------

QString cBerechnung::EindeutigMachen(const QString& Grundwort, short Namen, short Formelzeichen,
                                     const QString& Ausschließen)
{
    // Collects the names and/or symbols of all quantities and rates, deleted ones included;
    // assignments are not counted. A flag of -1 or 1 turns each kind on.
    QSet<QString> vergeben;
    auto merken = [&](const QString& name, const QString& zeichen) {
        if (Namen == -1 || Namen == 1)
            vergeben.insert(name);
        if (Formelzeichen == -1 || Formelzeichen == 1)
            vergeben.insert(zeichen);
    };
    for (const auto& g : Größen_)
        merken(g->Name, g->Formelzeichen);
    for (const auto& r : Änderungen_)
        merken(r->Name, r->Formelzeichen);
    // Tries Grundwort1 up to Grundwort plus MaxAnzahl and returns the first that is free;
    // Ausschließen counts as free. Example: with "Parameter1" and "Parameter2" taken, the result
    // is "Parameter3". If all candidates are taken, the result is an empty string.
    for (int n = 1; n <= MaxAnzahl; ++n) {
        const QString kandidat = Grundwort + QString::number(n);
        if (kandidat == Ausschließen || !vergeben.contains(kandidat))
            return kandidat;
    }
    return QString();
}

short cBerechnung::NeuesElement(const QString& ElementArt)
{
    // Kind words are matched in lower case after Plattform::LCase, so the match ignores case. The
    // return value is the new element's 1-based number, which equals its list's new count, or 0
    // for an unknown kind or a full list.
    const QString art = Plattform::LCase(ElementArt);
    auto ist = [&](std::initializer_list<const char16_t*> wörter) {
        for (const char16_t* w : wörter)
            if (art == QStringView(w))
                return true;
        return false;
    };
    if (ist({u"zuordnung"})) {
        if (Zuordnungen_.size() >= static_cast<std::size_t>(MaxAnzahl))
            return 0;
        Zuordnungen_.push_back(std::make_unique<cZuordnung>());
        // An assignment gets no name or symbol, only the current sub-model.
        Zuordnungen_.back()->TeilModellName = AktuellesTeilModell_;
        return AnzahlZuordnungen();
    }
    if (ist({u"rate", u"änderung", u"änderungsrate"})) {
        if (Änderungen_.size() >= static_cast<std::size_t>(MaxAnzahl))
            return 0;
        // Names are made unique before the new rate is appended, so its own empty fields take no
        // part in the check.
        const QString name = EindeutigMachen(QStringLiteral("Änderungsrate"), -1, 0, QString());
        const QString zeichen = EindeutigMachen(QStringLiteral("d"), 0, -1, QString());
        Änderungen_.push_back(std::make_unique<cÄnderung>());
        cÄnderung& e = *Änderungen_.back();
        e.Name = name;
        e.Formelzeichen = zeichen;
        e.Rate = QStringLiteral("0");
        e.TeilModellName = AktuellesTeilModell_;
        return AnzahlÄnderungen();
    }
    // The local value 4 marks a reference; further down it becomes a Zwischengröße with the
    // reference variant.
    int typ = -1;
    QString stamm, kurz;
    if (ist({u"zustandsgröße", u"zustand"})) {
        typ = cGröße::Zustand;
        stamm = QStringLiteral("Zustandsgröße");
        kurz = QStringLiteral("zu");
    } else if (ist({u"exogenegröße", u"exogene größe", u"konstante", u"parameter"})) {
        typ = cGröße::Parameter;
        stamm = QStringLiteral("Parameter");
        kurz = QStringLiteral("pa");
    } else if (ist({u"zwischengröße"})) {
        typ = cGröße::Zwischengröße;
        stamm = QStringLiteral("Zwischengröße");
        kurz = QStringLiteral("zw");
    } else if (ist({u"verzweigung"})) {
        typ = cGröße::Verzweigung;
        stamm = QStringLiteral("Verzweigung");
        kurz = QStringLiteral("vz");
    } else if (ist({u"referenz"})) {
        typ = 4;
        stamm = QStringLiteral("Referenz");
        kurz = QStringLiteral("ref");
    } else {
        return 0;
    }
    // The limit is checked only after the kind is recognised; an unknown word returns 0 above.
    if (Größen_.size() >= static_cast<std::size_t>(MaxAnzahl))
        return 0;
    const QString name = EindeutigMachen(stamm, -1, 0, QString());
    const QString zeichen = EindeutigMachen(kurz, 0, -1, QString());
    Größen_.push_back(std::make_unique<cGröße>());
    cGröße& g = *Größen_.back();
    g.TeilModellName = AktuellesTeilModell_;
    g.Name = name;
    g.Formelzeichen = zeichen;
    if (typ == 4) {
        g.Typ = cGröße::Zwischengröße;
        g.ZwischengrößenVariante = cGröße::VarianteReferenz;
        // A reference keeps its default SI factor, and its kind is left Unbekannt.
        g.Vektoriell = cGröße::Unbekannt;
    } else {
        g.Typ = typ;
        g.SIFaktor = 1.0;
        g.Vektoriell = cGröße::Skalar;
        if (typ == cGröße::Zwischengröße) {
            g.Formel = QStringLiteral("0");
            g.setPfad(Pfad_);
            g.ZwischengrößenVariante = cGröße::VarianteFormel;
        } else if (typ == cGröße::Verzweigung) {
            // All four branch arguments start as the text "0".
            g.ArgumentName1 = g.ArgumentName2 = g.VerweisName1 = g.VerweisName2 = QStringLiteral("0");
        }
    }
    NamenGeändert();
    // TypGeändert_ makes ListenOrdnen rebuild the dependent and state lists on the next time step.
    // Rates and assignments set neither this flag nor NamenGeändert.
    TypGeändert_ = true;
    return AnzahlGrößen();
}

void cBerechnung::TeilModellVerknüpfen(const QString& wTeilModellName)
{
    // A link to the same target is not checked for, so a second call appends another pair.
    ModellPaarVon_.push_back(AktuellesTeilModell_);
    ModellPaarNach_.push_back(wTeilModellName);
    Schreiben(-1, QString());
    ModellNeuEinlesen();
}

void cBerechnung::ModellVerknüpfungEntfernen(const QString& wTeilModellName)
{
    // With an empty name this writes the model as read: a second link to one sub-model never
    // became a link pair, so the written model has lost it.
    for (std::size_t i = 0; i < ModellPaarVon_.size(); ++i)
        if (ModellPaarVon_[i] == AktuellesTeilModell_ && ModellPaarNach_[i] == wTeilModellName) {
            // The pair is cleared rather than erased, so the two lists keep equal length and
            // matching indices; Schreiben skips pairs with an empty target.
            ModellPaarVon_[i].clear();
            ModellPaarNach_[i].clear();
        }
    Schreiben(-1, QString());
    ModellNeuEinlesen();
}

bool cBerechnung::KapitelVorhanden(const QString& name) const
{
    // An empty name counts as existing, so creating, copying or renaming to an empty name is
    // refused. Known sub-models are found in the index without reading the file.
    if (name.isEmpty() || TeilModellIndex_.contains(name))
        return true;
    QStringList zeilen;
    const QString pfad = Plattform::dateiImOrdner(Pfad_, ModellDatei_);
    // A missing or unreadable model file is reported as no such chapter.
    if (!mBerechnung::DateiVorhanden(pfad) || !Plattform::Textdatei::lesen(pfad, zeilen).isEmpty())
        return false;
    const QString kopf = QLatin1Char('[') + name + QLatin1Char(']');
    for (const QString& z : zeilen)
        if (z.startsWith(QLatin1Char('[')) && Plattform::ohneRandBlanks(z) == kopf)
            return true;
    return false;
}

void cBerechnung::TeilModellUmbenennen(const QString& Nachher)
{
    if (KapitelVorhanden(Nachher))
        return;
    const QString alt = AktuellesTeilModell_;
    // Link pairs, sub-model list and tree name are renamed first, then the elements and kept
    // lines, so that Schreiben finds everything under the new name.
    Applikation::Umbenennung::Einträge(alt, Nachher, ModellPaarVon_, ModellPaarNach_, TeilModelle_, ModellBaumName_);
    // The lines kept as written move along, so that the renamed chapter keeps them.
    Applikation::Umbenennung::TeilModell(alt, Nachher, Größen_, Änderungen_, Zuordnungen_, BehalteneZeilen_);
    if (HauptModellName_ == alt)
        HauptModellName_ = Nachher;
    // Commits to the model file while the current sub-model is still the old name, which Schreiben
    // needs to be non-empty and uses in its error record; the old name is passed as the chapter to
    // leave out.
    Schreiben(0, alt);
    AktuellesTeilModell_ = Nachher;
    ModellNeuEinlesen();
}

void cBerechnung::TeilModellKopieren(const QString& Nachher)
{
    if (KapitelVorhanden(Nachher))
        return;
    const QString alt = AktuellesTeilModell_;
    // The copy starts at the same origin as the original.
    setNullX(Nachher, NullX(alt));
    setNullY(Nachher, NullY(alt));
    Applikation::Umbenennung::Einträge(alt, Nachher, ModellPaarVon_, TeilModelle_);
    Applikation::Umbenennung::TeilModell(alt, Nachher, Größen_, Änderungen_, Zuordnungen_, BehalteneZeilen_);
    // The writer must find the new chapter's name among the sub-models: the old chapter stays.
    TeilModellIndex_.clear();
    for (std::size_t i = 0; i < TeilModelle_.size(); ++i)
        TeilModellIndex_.insert(TeilModelle_[i], static_cast<int>(i));
    Schreiben(0, QString());
    ModellNeuEinlesen();
}

// The new sub-model is written as a chapter holding only its header and origin line, unless
// elements already carry its name.
void cBerechnung::ModellErzeugen(const QString& wModellName)
{
    if (KapitelVorhanden(wModellName))
        return;
    TeilModelle_.push_back(wModellName);
    TeilModellIndex_.insert(wModellName, static_cast<int>(TeilModelle_.size() - 1));
    Schreiben(0, QString());
    ModellNeuEinlesen();
}

void cBerechnung::ZuordnungenAktualisieren(const QString& NameVorher, const QString& NameNachher)
{
    // Renames a quantity's name where assignments and rates refer to it; nothing is written here.
    Applikation::Umbenennung::Größe(NameVorher, NameNachher, Zuordnungen_, Änderungen_);
}

// ---- Data sets -----------------------------------------------------------------------------

void cBerechnung::DatensatzEinlesen(const QString& Datei, const QString& Kapitel)
{
    // With an empty file or chapter nothing changes, and the previous data set stays.
    if (Datei.isEmpty() || Kapitel.isEmpty())
        return;
    // Every quantity loses its referenced mark, and every earlier entry is cleared before reading.
    Datensatz_.clear();
    // Only states and parameters can take data set values. Each one is indexed by name and, when
    // it differs, by symbol, so the same quantity is never listed twice under one key. Several
    // quantities can share a key, and every one of them takes the value.
    QHash<QString, std::vector<cGröße*>> nachName;
    for (const auto& g : Größen_) {
        g->DateiReferenziert = 0;
        if (g->Typ != cGröße::Zustand && g->Typ != cGröße::Parameter)
            continue;
        nachName[g->Name].push_back(g.get());
        if (g->Formelzeichen != g->Name)
            nachName[g->Formelzeichen].push_back(g.get());
    }
    const QString pfad = DateiImPfad(Datei);
    // An empty path returns without an error record.
    if (pfad.isEmpty())
        return;
    const std::optional<QStringList> zeilen = mBerechnung::KapitelZeilen(pfad, Kapitel);
    if (!zeilen) {
        FehlerEintragen(QStringLiteral("Datei"), pfad,
                        QStringLiteral("verursachte einen Fehler beim Lesen des Kapitels `") + Kapitel + QStringLiteral("´"),
                        0, 0);
        return;
    }
    for (const QString& z : *zeilen) {
        const qsizetype gleich = z.indexOf(QLatin1Char('='));
        if (gleich < 0) {
            FehlerEintragen(QStringLiteral("Zeile"), z, QStringLiteral("konnte nicht interpretiert werden"), 0, 0);
            continue;
        }
        const QString name = Plattform::ohneRandBlanks(z.left(gleich));
        const QString werte = Plattform::ohneRandBlanks(z.mid(gleich + 1));
        // p1 is the first ';' and p2 the last, the latter only when there are at least two.
        // Example: "1;2;3" gives x "1", y "2", z "3"; "1;2" has no middle part and is reported.
        const qsizetype p1 = werte.indexOf(QLatin1Char(';'));
        const qsizetype p2 = werte.count(QLatin1Char(';')) >= 2 ? werte.lastIndexOf(QLatin1Char(';')) : -1;
        // Reaching the limit stops reading further lines.
        if (Datensatz_.size() >= static_cast<std::size_t>(MaxAnzahl))
            break;
        // The entry is added before the name is looked up, so an unknown name keeps an entry with
        // zero values.
        Datensatz_.push_back(Datensatzeintrag{name, 0.0, 0.0, 0.0});
        const auto it = nachName.constFind(name);
        if (it == nachName.cend()) {
            FehlerEintragen(QStringLiteral("Datensatzgröße"), name, QStringLiteral("wurde nicht gefunden"), 0, 0);
            continue;
        }
        auto fehler = [&](const QString& beschreibung) {
            FehlerEintragen(QStringLiteral("Zeile"), z,
                            QStringLiteral("verursachte den Fehler `") + beschreibung + QStringLiteral("´"), 0, 0);
        };
        for (cGröße* g : *it) {
            // The quantity counts as referenced even when its value then fails.
            g->DateiReferenziert = -1;
            if (g->SIFaktor == 0.0) {
                fehler(QStringLiteral("Division durch Null"));
                break;
            }
            auto wert = [&](const QString& t, Wertzelle& ziel) {
                bool überlauf = false;
                // File values are divided by the SI factor before they are stored. An overflow
                // reported by Plattform::Val or a non-finite result is reported and stops this
                // line.
                const double v = Plattform::Val(Plattform::ohneRandBlanks(t), &überlauf) / g->SIFaktor;
                if (überlauf || !std::isfinite(v)) {
                    fehler(QStringLiteral("Überlauf"));
                    return false;
                }
                ziel = v;
                return true;
            };
            if (p1 < 0) {
                // Without ';' only X is set; Y and z keep their values.
                if (!wert(werte, g->X))
                    break;
            } else {
                if (!wert(werte.left(p1), g->X))
                    break;
                // One ";" only: the middle part has no room.
                if (p2 < 0) {
                    fehler(QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"));
                    break;
                }
                if (!wert(werte.mid(p1 + 1, p2 - p1 - 1), g->Y) || !wert(werte.mid(p2 + 1), g->z))
                    break;
            }
            // The entry takes the last matching quantity's values. After a break the entry keeps
            // what it held before, and X may already have changed.
            Datensatz_.back().x = g->X;
            Datensatz_.back().y = g->Y;
            Datensatz_.back().z = g->z;
        }
    }
}

} // namespace Quindel
