#pragma once
// The card pictures, drawn from the SVG resources under ":/cards/<number>.svg".
//
// Each picture file is parsed once, the first time it is asked for; each
// rendering is kept by picture number and pixel size, so a table of cards
// that repaints at the same size draws cached pixmaps and parses nothing.
// Pixel sizes are device pixels: callers multiply by the device pixel ratio
// so cards stay sharp on high-density screens.

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QSvgRenderer;

class TCardPictures {
 public:
  static TCardPictures& Instance();

  // The resource path of a picture number, e.g. ":/cards/172.svg".
  static QString ResourcePath(int number);
  // Whether a picture with this number is compiled into the program.
  static bool Exists(int number);

  // The picture rendered to exactly pixelSize; a null pixmap when the number
  // has no picture or the size is empty.
  QPixmap Picture(int number, QSize pixelSize);

  // How often a picture file was parsed and an SVG was rendered so far;
  // these let tests see that repainting reuses the cache.
  int ParseCount() const { return parseCount_; }
  int RenderCount() const { return renderCount_; }

  TCardPictures(const TCardPictures&) = delete;
  TCardPictures& operator=(const TCardPictures&) = delete;
  ~TCardPictures();

 private:
  TCardPictures();
  QSvgRenderer* Renderer(int number);

  struct TKey {
    int number;
    int width;
    int height;
    bool operator==(const TKey&) const = default;
    friend size_t qHash(const TKey& key, size_t seed) {
      return qHashMulti(seed, key.number, key.width, key.height);
    }
  };

  QHash<int, std::shared_ptr<QSvgRenderer>> renderers_;
  QCache<TKey, QPixmap> pixmaps_;
  int parseCount_ = 0;
  int renderCount_ = 0;
};
