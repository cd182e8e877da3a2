// The model editor element's selection panel wired to its handlers, the object, light-source and
// camera frames as widgets, the data sets in the program's table window, and the colour scheme,
// fonts and Tab targets of all these controls.
#include "modeleditor/sModell.h"

#include "diagram/fTabelle.h"
#include "elements/mMeldungen.h"
#include "elements/sEingabe.h"
#include "elements/sLeiste.h"
#include "elements/sSchalter.h"
#include "modeleditor/Bildflaeche.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace Applikation {

namespace {

int px(double twips) { return Plattform::pixelAusTwips(twips); }


// Background filling is switched on; without it the palette's window colour would not be painted.
void farben(QWidget* w, const QString& hintergrund)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Bildfläche::farbe(hintergrund));
    w->setPalette(p);
}

// Number of inputs per scene-frame index 0 to 2.
constexpr std::array<int, 3> AnzahlFelder{10, 11, 11};

} // namespace

// --- Selection panel ----------------------------------------------------------------------------------

void sModell::AuswahlPanelVerbinden()
{
    auswahlObjekt_->Änderung.verbinden([this] { AuswahlObjektGeändert(auswahlObjekt_->Wert()); });
    auswahlModell_->Änderung.verbinden([this] { AuswahlModellGeändert(auswahlModell_->Wert()); });
    const std::array<std::pair<sSchalter*, const char*>, 4> objekt{
        {{objektNeu_, "N"}, {objektLöschen_, "L"}, {objektDuplizieren_, "K"}, {objektBearbeiten_, "B"}}};
    // Each object button reports the same letter that SchalterObjekt maps back to it.
    for (const auto& [s, c] : objekt)
        s->Klick.verbinden([this, c] { ObjektSchalterGedrückt(QString::fromUtf8(c)); });
    const std::array<std::pair<sSchalter*, const char*>, 3> modell{
        {{modellNeu_, "N"}, {modellLöschen_, "L"}, {modellDuplizieren_, "K"}}};
    for (const auto& [s, c] : modell)
        s->Klick.verbinden([this, c] { ModellSchalterGedrückt(QString::fromUtf8(c)); });
    leisteNeu_->Klick.verbinden([this](QString& c) { LeisteNeuGewählt(c); });
    const std::array<std::pair<sSchalter*, const char*>, 3> tabelle{
        {{tabelleNeu_, "N"}, {tabelleÄndern_, "Ä"}, {tabelleLöschen_, "L"}}};
    for (const auto& [s, c] : tabelle)
        s->Klick.verbinden([this, c] { DatensatzSchalterGedrückt(QString::fromUtf8(c)); });
}

sSchalter& sModell::SchalterObjekt(const QString& c)
{
    // Any label other than N, L or K, such as "X", gives the edit button.
    return c == QStringLiteral("N") ? *objektNeu_
        : c == QStringLiteral("L")  ? *objektLöschen_
        : c == QStringLiteral("K")  ? *objektDuplizieren_
                                    : *objektBearbeiten_;
}

sSchalter& sModell::SchalterModell(const QString& c)
{
    // Any label other than N or L gives the duplicate button.
    return c == QStringLiteral("N") ? *modellNeu_ : c == QStringLiteral("L") ? *modellLöschen_ : *modellDuplizieren_;
}

sSchalter& sModell::SchalterTabelle(const QString& c)
{
    // Any label other than N or L gives the change button.
    return c == QStringLiteral("N") ? *tabelleNeu_ : c == QStringLiteral("L") ? *tabelleLöschen_ : *tabelleÄndern_;
}

short sModell::FrageStellen(const QString& Frage) { return mMeldungen::FrageStellen(Frage); }

// --- Scene frames -------------------------------------------------------------------------------------

void sModell::SzenenRahmenAnlegen()
{
    for (int art = 0; art < 3; ++art) {
        SzenenWidgets& s = szene_[static_cast<size_t>(art)];
        s.frame = new QWidget(this);
        s.frame->hide();
        s.überschrift = new QLabel(s.frame);
        s.überschrift->setAlignment(Qt::AlignCenter);
        s.überschrift->setAttribute(Qt::WA_TranslucentBackground);
        // Widgets are created per frame index from AnzahlFelder, independently of how many entries
        // cModell's frame holds.
        for (int i = 0; i < AnzahlFelder[static_cast<size_t>(art)]; ++i) {
            auto* w = new sEingabe(s.frame);
            s.felder.push_back(w);
            w->ReturnGedrückt.verbinden([this] { ReturnAusEingabe(); });
            w->Änderung.verbinden([this, art, i, w] {
                if (zeigtRahmen_)
                    return;
                auto& e = Rahmen[static_cast<size_t>(art)].Eingaben;
                // cModell's frame may list fewer entries than there are widgets; changes to the
                // extra widgets are dropped.
                if (static_cast<size_t>(i) >= e.size())
                    return;
                e[static_cast<size_t>(i)].setWert(w->Wert());
                // Another model offers other quantities for the body.
                if (art == ObjektRahmen && i == 1) {
                    // The redisplay sets zeigtRahmen_, so writing the refilled lists does not
                    // re-enter this handler.
                    ObjektGrößenListenFüllen();
                    SzenenRahmenZeigen(ObjektRahmen);
                }
            });
        }
        s.schalter = new sLeiste(s.frame);
        s.schalter->Klick.verbinden([this, art](QString& c) {
            if (art == ObjektRahmen)
                ObjektSchalterGewählt(c);
            else if (art == LichtquelleRahmen)
                LichtquelleSchalterGewählt(c);
            else
                KameraSchalterGewählt(c);
        });
    }
    // Colours and Tab rings are set only after all three frames and their inputs exist.
    SzenenFarbschema();
    SzenenTabZiele();
}

void sModell::SzenenRahmenZeigen(int Art)
{
    const SzenenRahmen& R = Rahmen[static_cast<size_t>(Art)];
    SzenenWidgets& s = szene_[static_cast<size_t>(Art)];
    zeigtRahmen_ = true;
    const double W = EditorBreite, h = Zeilenhöhe;
    // Only the first min(widgets, entries) inputs are set; any extra widgets keep their earlier
    // state.
    for (size_t i = 0; i < s.felder.size() && i < R.Eingaben.size(); ++i) {
        const EditorEingabe& e = R.Eingaben[i];
        EditorEingabeZeigen(*s.felder[i], e);
        s.felder[i]->setGeometry(px(e.Links), px(e.Oben), std::max(1, px(e.Breite)), std::max(1, px(h)));
        s.felder[i]->setVisible(e.Sichtbar);
    }
    QFont schrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße);
    s.überschrift->setFont(schrift);
    s.überschrift->setText(R.Überschrift);
    s.überschrift->adjustSize();
    // The heading is centred over the frame width, 150 twips down.
    s.überschrift->move((px(W) - s.überschrift->width()) / 2, px(150));
    s.schalter->setSchalterListe(R.SchalterListe);
    s.schalter->setGeometry(px(120), px(R.SchalterOben), std::max(1, px(W - 240)), std::max(1, px(h)));
    s.schalter->Anordnen();
    // The bar may have grown to more rows of buttons.
    const int höhe = s.schalter->y() + s.schalter->height() + px(135);
    // The object frame lies below the upper bar's place, the others right below the panel.
    const int bars = panel_->height() + (Art == ObjektRahmen ? leisteOben_->height() : 0);
    // The top is in pixels, multiplied by Bearbeitungsstatus. With a panel of 60 and an upper bar
    // of 30, the object frame sits at 90 and the others at 60; with status 0 all of them sit at 0.
    s.frame->setGeometry(0, bars * mDefinitionen::Bearbeitungsstatus, std::max(1, px(W)), höhe);
    s.frame->setVisible(R.Sichtbar);
    if (R.Sichtbar)
        s.frame->raise();
    zeigtRahmen_ = false;
}

// --- Data sets ------------------------------------------------------------------------------------------

fTabelle& sModell::Tabellenfenster()
{
    // QPointer becomes null if the window is deleted, so the next call creates a new one.
    static QPointer<fTabelle> fenster;
    if (!fenster) {
        fenster = new fTabelle();
        // At quit the window is deleted through the event loop, since it has no parent to own it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, fenster, &QObject::deleteLater);
    }
    return *fenster;
}

void sModell::DatensatzFensterÖffnen(const QString& Name)
{
    // The data-set editor and its two connections are created only once, on first use.
    if (!datensatz_) {
        datensatz_ = std::make_unique<DatensatzBearbeitung>(Tabellenfenster());
        datensatz_->Übernommen.verbinden([this](const QString& name) { DatensatzÜbernommen(name); });
        datensatz_->Verworfen.verbinden([this] { DatensatzVerworfen(); });
    }
    datensatz_->Öffnen(Name, DatensatzNeu);
}

void sModell::DatensatzLösen()
{
    if (!datensatz_)
        return;
    fTabelle& f = Tabellenfenster();
    // The window is hidden and its sender cleared only if this element's data set is the one it
    // holds; another element may be using it.
    if (f.Sender == datensatz_.get()) {
        f.Sender = nullptr;
        f.hide();
    }
    datensatz_.reset();
}

// --- Colour scheme, fonts and Tab targets of the frames ------------------------------------------------

void sModell::SzenenFarbschema()
{
    // The short input and the element editor, then the three scene frames.
    kurzEingabe_->FarbschemaAktualisieren();
    kurzSchalter_->FarbschemaAktualisieren();
    farben(kurzFrame_, QStringLiteral("cc-hintergrund"));
    for (int i = 1; i <= AnzahlEingaben; ++i)
        felder_[static_cast<size_t>(i)]->FarbschemaAktualisieren();
    for (sSchalter* t : {tabelleNeu_, tabelleLöschen_, tabelleÄndern_})
        t->FarbschemaAktualisieren();
    schalter_->FarbschemaAktualisieren();
    farben(editierFrame_, QStringLiteral("cc-hintergrund"));
    // The panel gets the scheme background here as well.
    farben(panel_, QStringLiteral("cc-hintergrund"));
    for (SzenenWidgets& s : szene_) {
        for (sEingabe* e : s.felder)
            e->FarbschemaAktualisieren();
        s.schalter->FarbschemaAktualisieren();
        farben(s.frame, QStringLiteral("cc-hintergrund"));
    }
}

void sModell::SzenenSchriften()
{
    kurzEingabe_->SchriftenAktualisieren();
    kurzSchalter_->SchriftenAktualisieren();
    for (int i = 1; i <= AnzahlEingaben; ++i)
        felder_[static_cast<size_t>(i)]->SchriftenAktualisieren();
    for (sSchalter* t : {tabelleNeu_, tabelleLöschen_, tabelleÄndern_})
        t->SchriftenAktualisieren();
    schalter_->SchriftenAktualisieren();
    for (SzenenWidgets& s : szene_) {
        for (sEingabe* e : s.felder)
            e->SchriftenAktualisieren();
        s.schalter->SchriftenAktualisieren();
    }
}

void sModell::SzenenTabZiele()
{
    // The element editor's inputs have fixed targets, whichever of them are shown.
    static constexpr std::array<std::array<int, 2>, AnzahlEingaben + 1> editor{{
        {0, 0}, {15, 26}, {3, 15}, {5, 2}, {7, 5}, {4, 3}, {1, 4}, {8, 4}, {9, 7}, {21, 8},
        {11, 4}, {12, 10}, {13, 11}, {14, 12}, {1, 13}, {2, 1}, {6, 4}, {19, 2}, {1, 6},
        {20, 17}, {1, 19}, {22, 20}, {23, 21}, {24, 22}, {25, 23}, {26, 24}, {1, 25},
    }};
    for (int i = 1; i <= AnzahlEingaben; ++i) {
        const auto& [vor, zurück] = editor[static_cast<size_t>(i)];
        felder_[static_cast<size_t>(i)]->TabZieleSetzen(felder_[static_cast<size_t>(vor)],
                                                         felder_[static_cast<size_t>(zurück)]);
    }
    // Each frame is a closed ring in the order of its inputs.
    for (SzenenWidgets& s : szene_) {
        const size_t n = s.felder.size();
        // Example with 10 inputs: input 0 goes forward to 1 and back to 9, and input 9 goes
        // forward to 0. An empty frame runs no iteration, so there is no modulo by zero.
        for (size_t i = 0; i < n; ++i)
            s.felder[i]->TabZieleSetzen(s.felder[(i + 1) % n], s.felder[(i + n - 1) % n]);
    }
}

} // namespace Applikation
