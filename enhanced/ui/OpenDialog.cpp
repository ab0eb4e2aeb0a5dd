#include "enhanced/ui/OpenDialog.h"

#include "enhanced/core/Dispatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPointer>
#include <QSplitter>
#include <QTreeView>

namespace enhanced {

namespace {

// The filter's own caption; its patterns are set on the dialog's model, since the caption's comma would
// become part of a pattern.
constexpr const char* kFilter = "TQ Database (*.db1, plhist98.bin)";

/// The Type column names the game's files by what they hold, where the desktop's file types would guess
/// from their bytes ("plain text document").
class GameFileTypes final : public QFileIconProvider {
  public:
    QString type(const QFileInfo& info) const override {
        if (info.isFile())
            if (const std::string_view t = fileTypeName(info.fileName().toStdString()); !t.empty())
                return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        return QFileIconProvider::type(info);
    }
};

/// One for the program, kept by the application: the dialog's list model asks it until the model is gone,
/// which is after the dialog's own destructor has run.
QFileIconProvider* gameFileTypes() {
    struct Holder : QObject {
        using QObject::QObject;
        GameFileTypes types;
    };
    static QPointer<Holder> holder;
    if (!holder) holder = new Holder(QCoreApplication::instance());
    return &holder->types;
}

} // namespace

OpenDialog::OpenDialog(QWidget* parent) : QFileDialog(parent, "TQ2 Data Open") {
    setObjectName("OpenDialog");
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setViewMode(QFileDialog::Detail);
    setNameFilter(kFilter);
    setDefaultSuffix("db1");
    setIconProvider(gameFileTypes());
    usePatterns();
    connect(this, &QFileDialog::filterSelected, this, &OpenDialog::usePatterns);

    // Wide enough for the name, size, type and date of a file and the places beside them.
    resize(860, 500);
    if (auto* places = findChild<QSplitter*>("splitter")) places->setSizes({170, 690});
    if (auto* details = findChild<QTreeView*>("treeView")) {
        QHeaderView* header = details->header();
        const int widths[] = {190, 90, 210, 160};
        for (int column = 0; column < 4; ++column)
            header->resizeSection(column, widths[column]);
    }
}

// Names are matched without regard to letter case, so that PLAYERS.DB1 copied from Windows shows too.
void OpenDialog::usePatterns() {
    if (auto* model = findChild<QFileSystemModel*>()) model->setNameFilters({"*.db1", "plhist98.bin"});
}

int OpenDialog::exec() {
    setDirectory(QDir::current());
    usePatterns();
    return QFileDialog::exec();
}

} // namespace enhanced
