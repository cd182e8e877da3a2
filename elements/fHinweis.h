#pragma once
// The message window: a notice or error text in the program's colours and font, with the
// buttons "Drucken" and "Schließen". It is modeless; a new message replaces the one shown.
#include "elements/sHintergrund.h"
#include "elements/sSchalter.h"

#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace Applikation {

class fHinweis : public QWidget {
public:
    explicit fHinweis(QWidget* eltern = nullptr);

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
    // A window manager that tells its frame only after the window was placed may leave the frame
    // off the screen: once it is known, the window is moved back (once for each message).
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
    // The frame's top left corner for a window at `ort` that keeps it inside `fläche`.
    QPoint aufDerFläche(QPoint ort, const QRect& fläche, const QSize& rahmen) const;
    bool nachgerückt_ = false;

    TextBox textfeld_;
    QScrollBar rollbalken_;
    QStringList zeilen_;
    QColor hintergrund_;
};

} // namespace Applikation
