#pragma once

#include <QWidget>

#include <memory>

class QProgressBar;

// The small "Aguarde..." panel shown while a report is prepared.
class Tfrmaguarde : public QWidget
{
    Q_OBJECT

public:
    explicit Tfrmaguarde(QWidget *parent = nullptr);

    QProgressBar *progresso() const { return m_progresso; }

    // Advances the bar by its step, back to the start after the end.
    void stepIt();

private:
    QProgressBar *m_progresso;
};

// Shows the wait window, centred, for as long as it lives.
class WaitWindow
{
public:
    WaitWindow();
    ~WaitWindow();
    WaitWindow(const WaitWindow &) = delete;
    WaitWindow &operator=(const WaitWindow &) = delete;

    // Advances the bar and repaints it.
    void step();

private:
    std::unique_ptr<Tfrmaguarde> m_window;
};
