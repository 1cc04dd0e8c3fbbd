#pragma once

#include <QDialog>
#include <QHash>
#include <QSqlDatabase>

#include <functional>
#include <optional>

class OptionalDateEdit;
class QComboBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace report {
class Report;
}

// The common shape of the statement windows: the teal title panel over the
// choices, "&Voltar" (also Escape) closing the window, and a print that
// refuses bad choices with its message under "Atenção", shows the wait
// window while the statement is read (unless the statement goes without
// it), then previews it.
class StatementWindow : public QDialog
{
    Q_OBJECT

public:
    StatementWindow(QSqlDatabase database, const QString &caption, const QString &title, QWidget *parent);

    // The entity list of the statements that name one; null elsewhere.
    QComboBox *cboEntidade() const { return m_cboEntidade; }

protected:
    QSqlDatabase database() const { return m_database; }
    QVBoxLayout *choices() const { return m_choices; }

    // Builds the statement and previews it. A StatementInputError is shown
    // under "Atenção" with the focus on its control; other failures in an
    // error box; the window stays open either way.
    enum class Wait { Shown, NotShown };
    void printStatement(const std::function<report::Report()> &build, Wait wait = Wait::Shown);

    // The print button and "&Voltar" at the foot of the window, after
    // `before`; returns the print button, connected to nothing yet.
    QPushButton *addButtons(const QString &printCaption, const QString &printName, const QString &backName,
                            const QList<QPushButton *> &before = {});

    // The buttons framed under `title` (the group named `name`), the first
    // one checked, added to the choices.
    void addChoiceGroup(const QString &title, const QString &name, const QList<QRadioButton *> &buttons,
                        Qt::Orientation orientation = Qt::Vertical);

    // "Entidade:" over the list of the entities (`cboEntidade`), added to
    // the choices, on the entity `current` when the database has it and on
    // none otherwise; returns the list. Throws SigfisError when the list
    // cannot be read.
    QComboBox *addEntityChoice(std::optional<int> current);
    // The entity chosen there, none when none is.
    std::optional<int> chosenEntity() const;
    // The same, refused under "Atenção" with the focus on the list when none
    // is chosen; called inside the build given to printStatement.
    int requiredEntity() const;

    // Enter in `from` moves the focus to `to`.
    void enterMovesTo(QWidget *from, QWidget *to);

    // A date edit with its calendar button that may be left empty.
    static OptionalDateEdit *optionalDateEdit(const QString &name, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSqlDatabase m_database;
    QVBoxLayout *m_choices;
    QComboBox *m_cboEntidade = nullptr;
    QHash<QObject *, QWidget *> m_enterOrder;
};
