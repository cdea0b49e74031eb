#pragma once
// Real input for the controls under test: key and mouse events sent through the
// application (which also moves the focus on a click), and window activation.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h> // header only: marks an event as coming from the platform

// Shows the window and makes it the active one; false when the platform refused.
inline bool Aktivieren(QWidget& fenster)
{
    fenster.show();
    fenster.activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &fenster; ++i)
        QCoreApplication::processEvents();
    return QApplication::activeWindow() == &fenster;
}

inline void TasteDruecken(QWidget* ziel, int taste, Qt::KeyboardModifiers mod = Qt::NoModifier,
                          const QString& text = QString())
{
    QKeyEvent druck(QEvent::KeyPress, taste, mod, text);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, mod, text);
    QApplication::sendEvent(ziel, &los);
}

// Types the text into the widget that has the focus.
inline void Tippen(const QString& text)
{
    for (const QChar z : text)
        TasteDruecken(QApplication::focusWidget(), z.toUpper().unicode(), Qt::NoModifier, QString(z));
}

inline void Maus(QWidget* ziel, QEvent::Type art, const QPoint& punkt, Qt::MouseButton taste,
                 Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    const Qt::MouseButtons gehalten = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(taste);
    QMouseEvent e(art, QPointF(punkt), QPointF(ziel->mapToGlobal(punkt)), taste, gehalten, mod);
    // Only a press from the platform moves the focus to the clicked control; sendEvent
    // would clear the mark, so the event goes to notify as the platform's do.
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(ziel, &e);
}

// Press and release at a point of the widget that lies under it (a child of ziel
// receives the events, as on the screen).
inline void Klicken(QWidget* ziel, const QPoint& punkt, Qt::MouseButton taste = Qt::LeftButton,
                    Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QWidget* unten = ziel->childAt(punkt);
    QWidget* empfaenger = unten ? unten : ziel;
    const QPoint p = empfaenger->mapFrom(ziel, punkt);
    Maus(empfaenger, QEvent::MouseButtonPress, p, taste, mod);
    Maus(empfaenger, QEvent::MouseButtonRelease, p, taste, mod);
}
