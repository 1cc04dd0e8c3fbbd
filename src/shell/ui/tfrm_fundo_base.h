#pragma once

#include <QDialog>
#include <QTimer>

// A dimmed, borderless window over the desktop's work area that shows one
// form modally in front of it. Five levels can be nested; each level has one
// slot holding its backdrop while it is shown.
class TFrmFundoBase : public QDialog
{
    Q_OBJECT

public:
    TFrmFundoBase(QDialog *form, int level);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void startTimerOnce();
    void timerTimeout();

    QDialog *m_form;
    QTimer m_timer;
    bool m_startsOnActivate;
    bool m_timerStarted = false;
};

template <int Level>
class TFrmFundoLevel final : public TFrmFundoBase
{
public:
    explicit TFrmFundoLevel(QDialog *form) : TFrmFundoBase(form, Level) {}

    static inline TFrmFundoLevel *instance = nullptr; // the level's slot
};

using TFrmFundo = TFrmFundoLevel<1>;
using TFrmFundo2 = TFrmFundoLevel<2>;
using TFrmFundo3 = TFrmFundoLevel<3>;
using TFrmFundo4 = TFrmFundoLevel<4>;
using TFrmFundo5 = TFrmFundoLevel<5>;

// Shows an already created form modally over the first free backdrop level
// and returns the form's result; 0, showing nothing, when all five levels are
// in use. The caller keeps the form and destroys it.
int MOSTRA_COM_FUNDO(QDialog *form);
