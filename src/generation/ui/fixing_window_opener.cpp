#include "generation/ui/fixing_window_opener.h"

#include "generation/log_target_reader.h"
#include "generation/ui/error_log_pane.h"
#include "generation/ui/log_record_window.h"
#include "relationships/ui/tffonte.h"
#include "relationships/ui/tfm9.h"
#include "relationships/ui/tfplano_contas.h"
#include "relationships/ui/tfsigfisentidade.h"
#include "shell/database_session.h"

#include <memory>

FixingWindowOpener::FixingWindowOpener(const Installation &installation, DatabaseSession &session,
                                       ErrorLogPane &log, QWidget *parent)
    : m_installation(installation), m_session(session), m_log(log), m_parent(parent)
{
}

void FixingWindowOpener::openRow(const ErrorLogRow &row)
{
    if (row.target.isRelation()) {
        openRelation(row.target);
    } else if (row.target.isRecord()) {
        LogRecordWindow window(row, readTargetRecord(m_session.database(), row.target), m_parent);
        window.exec();
    }
}

void FixingWindowOpener::openRelation(const LogTarget &target)
{
    const QString courtFolder = m_installation.DIRETORIO(FolderKind::Tabelas);
    std::unique_ptr<QDialog> window;
    switch (target.kind) {
    case LogTargetKind::PlanoContas: {
        auto plano = std::make_unique<TFPlanoContas>(m_session, courtFolder, m_parent);
        plano->locate(target.key, target.empresa);
        window = std::move(plano);
        break;
    }
    case LogTargetKind::FonteRecurso: {
        auto fonte = std::make_unique<TFFonte>(m_session, courtFolder, m_parent);
        fonte->locate(QStringLiteral("FONCODIGO"), target.key);
        window = std::move(fonte);
        break;
    }
    case LogTargetKind::Receita: {
        auto receita = std::make_unique<TFM9>(m_session, courtFolder, m_parent);
        receita->locate(target.empresa, target.key);
        window = std::move(receita);
        break;
    }
    case LogTargetKind::UnidadeGestora: {
        auto entidade = std::make_unique<TFSIGFISEntidade>(m_session, m_parent);
        entidade->locate(QStringLiteral("EMPRESA"), QString::number(target.empresa));
        window = std::move(entidade);
        break;
    }
    default:
        return;
    }
    window->exec();
    window.reset();
    if (isRelationFixed(m_session.database(), courtFolder, target))
        m_log.setFixed(target);
}
