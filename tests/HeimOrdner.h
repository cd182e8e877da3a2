#pragma once
// Sets HOME for one test and puts the old value back however the test ends, also when an
// assertion ends it early.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class HeimOrdner {
public:
    explicit HeimOrdner(const QString& pfad) : alt_(qgetenv("HOME")), gesetzt_(qEnvironmentVariableIsSet("HOME"))
    {
        setzen(pfad);
    }
    ~HeimOrdner()
    {
        if (gesetzt_)
            qputenv("HOME", alt_);
        else
            qunsetenv("HOME");
    }
    HeimOrdner(const HeimOrdner&) = delete;
    HeimOrdner& operator=(const HeimOrdner&) = delete;
    void setzen(const QString& pfad) { qputenv("HOME", pfad.toLocal8Bit()); }

private:
    QByteArray alt_;
    bool gesetzt_;
};
