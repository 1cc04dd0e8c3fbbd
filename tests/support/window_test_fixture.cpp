/*
 * Sets up and tears down a window test's installation, session and message-box hook, and writes
 * the court's funding-source table.
 */
#include "window_test_fixture.h"

#include "relationships/data_packet.h"
#include "relationships/ui/tflfonte.h"

void WindowTestFixture::setUpWindowTest(const QString &year, const QString &connectionName)
{
    // m_db must exist first, because the session is built from installation(), which reads m_db's
    // folder.
    m_db = std::make_unique<TestInstallation>(year);
    m_session = std::make_unique<DatabaseSession>(installation(), connectionName);
    m_boxes.clear();
    m_answer = QMessageBox::Ok;
    MessageBox::setHook([this](const MessageBox::Shown &box) {
        m_boxes.append(box);
        return m_answer;
    });
}

void WindowTestFixture::tearDownWindowTest()
{
    // The hook captures this, so it is removed before the fixture's members go.
    MessageBox::setHook({});
    m_session.reset();
    m_db.reset();
}

void WindowTestFixture::writeCourtSources(const QList<QVariantList> &rows) const
{
    DataPacket packet;
    packet.fields = {{QStringLiteral("CODIGO"), DataPacketFieldType::String, 4, 0, {}, false},
                     {QStringLiteral("DESCRICAO"), DataPacketFieldType::String, 80, 0, {}, false}};
    packet.rows = rows;
    packet.save(courtFolder() + TFLFonte::kFileName);
}
