/*
 * Builds a frameless line editor limited to the delegate's length, digits only when asked, and
 * writes its text back as the cell's edit value.
 */
#include "relationships/ui/code_edit_delegate.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

CodeEditDelegate::CodeEditDelegate(int maxLength, bool digitsOnly, QObject *parent)
    : HeadingItemDelegate(parent), m_maxLength(maxLength), m_digitsOnly(digitsOnly)
{
}

QWidget *CodeEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setMaxLength(m_maxLength);
    if (m_digitsOnly)
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,%1}").arg(m_maxLength)), editor));
    return editor;
}

void CodeEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
}

void CodeEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // setData's default role is EditRole.
    model->setData(index, static_cast<QLineEdit *>(editor)->text());
}
