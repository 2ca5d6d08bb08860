#include "own_icons.h"

#include "picture_file.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QIconEngine>
#include <QListWidget>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString themeName = QStringLiteral("cromohm");
const QString themeFolder = QStringLiteral(":/icons/") + themeName;

// A theme folder's name, "48x48" or "150x150@2": the side of its square
// pictures and their scale. Read by hand: a regular expression would load
// its engine at start-up for this alone.
std::optional<std::pair<int, int>> folderSizeAndScale(QStringView folder)
{
    const qsizetype at = folder.indexOf(QLatin1Char('@'));
    const QStringView sides = at < 0 ? folder : folder.left(at);
    const qsizetype cross = sides.indexOf(QLatin1Char('x'));
    if (cross < 0)
        return std::nullopt;
    bool sideRead = false;
    bool scaleRead = true;
    const int side = sides.left(cross).toInt(&sideRead);
    const bool square = sides.mid(cross + 1).toInt() == side;
    const int scale = at < 0 ? 1 : folder.mid(at + 1).toInt(&scaleRead);
    if (!sideRead || !square || !scaleRead || side <= 0 || scale <= 0)
        return std::nullopt;
    return std::pair{side, scale};
}

struct Picture {
    QString file;
    int size;  // in logical pixels, square
    int scale; // 2 for the pictures of dense screens
    int pixels() const { return size * scale; }
};

// The pictures of this name in the theme's folders, smallest first. The
// folders are read once, for all the icons.
const std::vector<Picture>& themePictures(const QString& name)
{
    static const QHash<QString, std::vector<Picture>> byName = [] {
        QHash<QString, std::vector<Picture>> found;
        const QDir theme(themeFolder);
        for (const QString& folder : theme.entryList(QDir::Dirs)) {
            const auto sizeAndScale = folderSizeAndScale(folder);
            if (!sizeAndScale)
                continue;
            const QString path = themeFolder + QLatin1Char('/') + folder + QLatin1Char('/');
            // Without a name filter, which Qt would turn into a regular expression.
            for (const QString& file : QDir(path).entryList(QDir::Files)) {
                if (file.endsWith(QLatin1String(".png")))
                    found[file.chopped(4)].push_back({path + file, sizeAndScale->first, sizeAndScale->second});
            }
        }
        for (auto& pictures : found) {
            std::sort(pictures.begin(), pictures.end(),
                      [](const Picture& a, const Picture& b) { return a.pixels() < b.pixels(); });
        }
        return found;
    }();
    static const std::vector<Picture> none;
    const auto named = byName.constFind(name);
    return named == byName.constEnd() ? none : *named;
}

class OwnIconEngine : public QIconEngine {
public:
    explicit OwnIconEngine(QString name) : name_(std::move(name)) { }

    QIconEngine* clone() const override { return new OwnIconEngine(name_); }
    QString iconName() override { return name_; }
    bool isNull() override { return pictures().empty(); }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QList<QSize> sizes;
        for (const Picture& picture : pictures()) {
            if (picture.scale == 1)
                sizes << QSize(picture.size, picture.size);
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const Picture* picture = pictureFor(std::max(size.width(), size.height()));
        if (picture == nullptr)
            return {};
        // Pictures are made smaller, never larger.
        QSize actual(picture->pixels(), picture->pixels());
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const Picture* picture = pictureFor(std::max(size.width(), size.height()));
        if (picture == nullptr)
            return {};
        const QSize actual = actualSize(size, mode, state);
        // Each repaint of a list asks again: the picture is decoded once, then taken from Qt's cache.
        const QString key = QStringLiteral("cromohm-icon:%1:%2x%3:%4")
                                .arg(picture->file)
                                .arg(actual.width())
                                .arg(actual.height())
                                .arg(static_cast<int>(mode));
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        pixmap = QPixmap::fromImage(readPicture(picture->file));
        if (pixmap.size() != actual)
            pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            // Selected and disabled entries are drawn as the style draws other icons in those states.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }

private:
    const std::vector<Picture>& pictures() const { return themePictures(name_); }

    // The smallest picture at least this many pixels wide, or else the largest.
    const Picture* pictureFor(int pixels) const
    {
        const auto& all = pictures();
        if (all.empty())
            return nullptr;
        const auto found = std::find_if(all.begin(), all.end(),
                                        [pixels](const Picture& picture) { return picture.pixels() >= pixels; });
        return found == all.end() ? &all.back() : &*found;
    }

    QString name_;
};

} // namespace

QIcon ownIcon(const QString& name) { return QIcon(new OwnIconEngine(name)); }

void useOwnIcons(QWidget& window)
{
    window.setWindowIcon(ownIcon(window.windowIcon().name()));
    for (QListWidget* list : window.findChildren<QListWidget*>()) {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            item->setIcon(ownIcon(item->icon().name()));
        }
    }
}

OwnIconTheme::OwnIconTheme() : before_(QIcon::themeName())
{
    if (before_ != themeName)
        QIcon::setThemeName(themeName);
}

OwnIconTheme::~OwnIconTheme()
{
    if (before_ == themeName)
        return;
    // Back to the desktop's theme, followed as it changes, or to the one set by name.
    QIcon::setThemeName(QString());
    if (QIcon::themeName() != before_)
        QIcon::setThemeName(before_);
}
