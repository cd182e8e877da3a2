#pragma once
// The message window: a notice or error text in the program's colours and font, with the
// buttons "Drucken" and "Schließen". It is modeless; a new message replaces the one shown. A
// window made without "Drucken" has the one button that closes it.
#include "elements/sHintergrund.h"
#include "elements/sSchalter.h"

#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace Applikation {

class fHinweis : public QWidget {
public:
    explicit fHinweis(QWidget* eltern = nullptr, bool mitDrucken = true);

    // 0 while a message is shown, 1 after "Drucken", 2 after "Schließen".
    short Rückgabe = 0;

    // Lays the window out for the text and shows it (the steps of MeldungZeigen).
    void zeigen(const QString& text);

    sHintergrund Hintergrund;
    sSchalter SchalterDrucken;
    sSchalter SchalterOK;

    // The text box: its geometry in pixels, its lines as shown and font. A control character
    // (but the tab) shows as "�".
    QWidget& Textfeld() { return textfeld_; }
    const QStringList& zeilen() const { return zeilen_; }
    QFont textSchrift() const;
    // The text box's scroll bar, shown while the text has more lines than the box; its value is
    // the first line shown.
    QScrollBar& Rollbalken() { return rollbalken_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    class TextBox : public QWidget {
    public:
        explicit TextBox(fHinweis& fenster) : QWidget(&fenster), fenster_(fenster) {}

    protected:
        void paintEvent(QPaintEvent*) override;
        void wheelEvent(QWheelEvent* e) override;

    private:
        fHinweis& fenster_;
    };

    // Where the window may lie: the screen's free area less the frame the window system adds.
    QRect verfügbareFläche(QSize& rahmen) const;
    // The frame's top left corner for a window at `ort` that keeps it inside `fläche`, at the size
    // laid out for its text.
    QPoint aufDerFläche(QPoint ort, const QRect& fläche, const QSize& rahmen) const;
    // The frame's top left corner that centres the window on `fläche`, as far as it fits.
    QPoint mitte(const QRect& fläche, const QSize& rahmen) const;
    // Puts the frame's top left corner at `ecke`, whether the frame is known yet or not.
    void platzieren(QPoint ecke);
    // Checks the place of the shown window once its frame is known, and places it again where
    // the window manager did not put it where it was placed, or where a frame that has just
    // become known or changed reaches off the screen: on each move, and a while after a
    // placement (the toolkit learns the frame with no event of its own). A few times per message.
    void nachrücken();
    void schließen();

    static constexpr int HöchstensNachrücken = 3;
    const bool mitDrucken_;
    std::optional<QPoint> ziel_; // where the frame was placed, until it is there
    bool mittig_ = false;        // ziel_ is the middle of the screen
    QSize bekannterRahmen_;
    int nachrückungen_ = 0;
    QTimer nachsehen_;
    int nachgesehen_ = 0;

    TextBox textfeld_;
    QScrollBar rollbalken_;
    QStringList zeilen_;
    QColor hintergrund_;
};

} // namespace Applikation
