#pragma once

#include <QDialog>

class QTreeWidget;

// "Package Information": the modules of the running process, what each
// contains and requires; a diagnostic shown at start with "design".
class PackageInformation : public QDialog
{
    Q_OBJECT

public:
    explicit PackageInformation(QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }

private:
    QTreeWidget *m_tree;
};
