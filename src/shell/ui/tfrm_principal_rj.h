#pragma once

#include "shell/installation.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class DatabaseSession;
class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QPushButton;

// The main window: top panel, side bar, menus and status bar. It hosts one
// large work window at a time as a maximised child and opens the others
// modally from its menus.
class TFrmPrincipalRJ : public QMainWindow
{
    Q_OBJECT

public:
    using ChildFactory = std::function<QWidget *()>;
    using ModalFactory = std::function<QDialog *(QWidget *parent)>;

    TFrmPrincipalRJ(DatabaseSession &dm, Installation installation, QWidget *parent = nullptr);

    // The generation window, created on each click of "Gerar Arquivos";
    // without it the button stays disabled.
    void setGeraArquivoFactory(ChildFactory factory);
    // The annex browser, created on each click of "ANEXOS".
    void setAnexosFactory(ChildFactory factory);
    // Enables a menu entry that opens its window modally, created on each
    // use and destroyed when closed.
    void setMenuWindow(const QString &entry, ModalFactory factory);

    // Makes the window the one hosted child, maximised, after closing the
    // current one; takes ownership. When the current child refuses to close,
    // the new window is discarded.
    void openChild(QWidget *child);
    // The hosted child window when there is one on screen.
    QWidget *activeChild() const;

    QString mexer() const { return m_mexer; }

    QLabel *LBLENTIDADE;
    QPushButton *btnSair;
    QPushButton *btnGerarArquivos;
    QPushButton *btnAnexos;

    void FormShow();
    void btnSairClick();
    void btnGerarArquivosClick();
    void btnAnexosClick();
    void acertaCadastrosDuplicadosClick();
    void caminhoNotasClick();

signals:
    // The accounting database could not be opened: the program must end.
    void terminationRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createTopPanel();
    QWidget *createSideBar();
    void createMenus();
    // A menu entry, disabled until its window is set.
    void addEntry(QMenu *menu, const QString &text);
    void createStatusBar();

    DatabaseSession &m_dm;
    Installation m_installation;
    ChildFactory m_geraArquivoFactory;
    ChildFactory m_anexosFactory;
    QHash<QString, QAction *> m_menuEntries; // by caption
    QString m_mexer;
    QMenuBar *m_menuBar;
    QMdiArea *m_mdiArea;
    QPointer<QMdiSubWindow> m_child;
    QLabel *m_pnlExercicio;
    QLabel *m_pnlCliente;
};
