#pragma once

#include "shell/database_session.h"
#include "shell/installation.h"
#include "widgets/message_box.h"
#include "test_installation.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QVariantList>

#include <memory>

// The set-up of a window test, for its test class to derive from: a test
// installation of the year, the program's session over it (which connects
// when first used, so the test's rows may come after it), every message box
// kept in `m_boxes` and answered with `m_answer`, and the folder of the
// court's tables. init() calls setUpWindowTest(), cleanup()
// tearDownWindowTest().
class WindowTestFixture
{
protected:
    void setUpWindowTest(const QString &year = QStringLiteral("2024"),
                         const QString &connectionName = QStringLiteral("janela"));
    void tearDownWindowTest();

    Installation installation() const { return Installation(m_db->folder()); }
    QString courtFolder() const { return installation().DIRETORIO(FolderKind::Tabelas); }

    // The court's funding-source table in the court folder, one (code,
    // description) a row.
    void writeCourtSources(const QList<QVariantList> &rows) const;

    std::unique_ptr<TestInstallation> m_db;
    std::unique_ptr<DatabaseSession> m_session;
    QList<MessageBox::Shown> m_boxes;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
};
