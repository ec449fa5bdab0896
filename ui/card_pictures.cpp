#include "ui/card_pictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {
// Pixmaps are charged by their size in kilobytes; this holds every picture
// at several table sizes while keeping a window that is dragged through many
// sizes from growing without bound.
constexpr int kCacheKilobytes = 96 * 1024;
}  // namespace

TCardPictures& TCardPictures::Instance() {
  static TCardPictures pictures;
  return pictures;
}

TCardPictures::TCardPictures() : pixmaps_(kCacheKilobytes) {}

TCardPictures::~TCardPictures() = default;

QString TCardPictures::ResourcePath(int number) { return QStringLiteral(":/cards/%1.svg").arg(number); }

bool TCardPictures::Exists(int number) { return QFile::exists(ResourcePath(number)); }

QSvgRenderer* TCardPictures::Renderer(int number) {
  auto found = renderers_.find(number);
  if (found != renderers_.end()) return found->get();
  std::shared_ptr<QSvgRenderer> renderer;
  if (Exists(number)) {
    ++parseCount_;
    renderer = std::make_shared<QSvgRenderer>(ResourcePath(number));
    if (!renderer->isValid()) renderer.reset();
  }
  // A missing picture is remembered too, so asking again costs nothing.
  renderers_.insert(number, renderer);
  return renderer.get();
}

QPixmap TCardPictures::Picture(int number, QSize pixelSize) {
  if (pixelSize.isEmpty()) return {};
  const TKey key{number, pixelSize.width(), pixelSize.height()};
  if (const QPixmap* cached = pixmaps_.object(key)) return *cached;
  QSvgRenderer* renderer = Renderer(number);
  if (!renderer) return {};
  QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
  }
  ++renderCount_;
  auto* pixmap = new QPixmap(QPixmap::fromImage(std::move(image)));
  const QPixmap result = *pixmap;
  const qsizetype kilobytes =
      qMax<qsizetype>(1, qsizetype(pixelSize.width()) * pixelSize.height() * 4 / 1024);
  pixmaps_.insert(key, pixmap, kilobytes);
  return result;
}
