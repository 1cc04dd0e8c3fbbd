/*
 * Puts the status list over the error log in a vertical splitter and sizes them when the log
 * opens. The log starts hidden; openErrorGrid reads the list's share from the parameter file on
 * each opening, and closeErrorGrid only hides the log.
 */
#include "generation/ui/run_lists.h"

#include "common/sigfis_error.h"
#include "generation/remittance_run.h"
#include "generation/ui/error_log_pane.h"
#include "generation/ui/status_list_pane.h"
#include "shell/ini_file.h"

#include <algorithm>

namespace {

constexpr int kDefaultListShare = 70;

} // namespace

RunLists::RunLists(const Installation &installation, QWidget *parent)
    : QSplitter(Qt::Vertical, parent),
      m_installation(installation),
      m_status(new StatusListPane(installation)),
      m_log(new ErrorLogPane)
{
    setObjectName(QStringLiteral("pnlInferior"));
    setChildrenCollapsible(false);
    setHandleWidth(4);
    addWidget(m_status);
    addWidget(m_log);
    m_log->hide();
}

int RunLists::statusListShare() const
{
    // The file is read again on every opening, so a changed value takes effect without a restart.
    const IniFile parametros(m_installation.DIRETORIO(FolderKind::Dados) + RemittanceRun::kParamFileName);
    const QString value = parametros.readString(QStringLiteral("ZADUD"), QStringLiteral("PNLERRO"));
    if (value.isEmpty() || value == QLatin1String("99"))
        return kDefaultListShare;
    bool ok = false;
    const int share = value.toInt(&ok);
    // Text that is not a number throws; openErrorGrid reads the share before showing the log, so
    // the log then stays hidden.
    if (!ok)
        throw SigfisError(QStringLiteral("'%1' não é um valor inteiro válido").arg(value));
    // Out of range values are clamped, so 150 becomes 100 and -5 becomes 0.
    return std::clamp(share, 0, 100);
}

void RunLists::openErrorGrid()
{
    const int share = statusListShare();
    m_log->show();
    // Sizes given as shares: the splitter spreads its height in proportion.
    setSizes({share * 100, (100 - share) * 100});
}

void RunLists::closeErrorGrid()
{
    m_log->hide();
}

bool RunLists::isErrorGridOpen() const
{
    return !m_log->isHidden();
}
