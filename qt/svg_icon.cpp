// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/svg_icon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace pesolab {
namespace {

constexpr std::array<int, 8> kSizes = {16, 24, 32, 48, 64, 96, 128, 256};
// What the icon offers as its sizes: those a window frame, a task bar and a
// window switcher show. The window system is sent each of them when a window
// is mapped, so the larger ones would be drawn before the first paint for
// nothing; a scaled screen gets them drawn at its pixel ratio instead.
constexpr std::array<int, 5> kOfferedSizes = {16, 24, 32, 48, 64};

QPixmap Draw(QSvgRenderer& renderer, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  return pixmap;
}

// Drawn once per size here rather than by the icon engine plugin, which a
// distribution may leave out; each size only when it is first asked for, so
// that the windows created hidden draw nothing before the first paint. What
// a window frame asks for (one of kSizes, or any size at a scaled screen's
// pixel ratio, in the normal mode) is drawn alone; anything else is answered
// by the icon with every size of kSizes drawn.
class SvgIconEngine final : public QIconEngine {
 public:
  explicit SvgIconEngine(QString resourcePath) : resourcePath_(std::move(resourcePath)) {}

  QIconEngine* clone() const override {  // the QIcon that asks owns the copy
    return new SvgIconEngine(resourcePath_);
  }

  // Read on first use too: an SVG that cannot be read makes an empty icon.
  bool isNull() override { return !Renderer().isValid(); }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (isNull()) {
      return {};
    }
    if (mode != QIcon::Normal || state != QIcon::Off) {
      return EverySize().availableSizes(mode, state);
    }
    QList<QSize> sizes;
    for (const int size : kOfferedSizes) {
      sizes.append(QSize(size, size));
    }
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return IsDrawnSize(size, mode, state) ? size : EverySize().actualSize(size, mode, state);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (!IsDrawnSize(size, mode, state)) {
      return EverySize().pixmap(size, 1.0, mode, state);
    }
    return DrawnAt(size.width());
  }

  // A scaled screen asks for the pixels of the scaled size: drawn from the
  // SVG at exactly that size, as sharp as the screen allows.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    if (scale == 1.0) {
      return pixmap(size, mode, state);
    }
    // Qt 6.8 asks with the logical size; earlier versions with the pixels.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QSize logical = size;
    const QSize pixels = size * scale;
#else
    const QSize logical = size / scale;
    const QSize pixels = size;
#endif
    if (mode == QIcon::Normal && state == QIcon::Off && pixels.width() == pixels.height() &&
        pixels.width() > 0 && !isNull()) {
      return DrawnAt(pixels.width());
    }
    return EverySize().pixmap(logical, scale, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    EverySize().paint(painter, rect, Qt::AlignCenter, mode, state);
  }

 private:
  static bool IsDrawnSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height() &&
           std::find(kSizes.begin(), kSizes.end(), size.width()) != kSizes.end();
  }

  QPixmap DrawnAt(int size) {
    QPixmap& pixmap = drawn_[size];
    if (pixmap.isNull()) {
      pixmap = Draw(Renderer(), size);
    }
    return pixmap;
  }

  QSvgRenderer& Renderer() {
    if (!renderer_) {
      renderer_ = std::make_unique<QSvgRenderer>(resourcePath_);
    }
    return *renderer_;
  }

  // The icon as a set of pixmaps, one a size, as Qt keeps drawn icons.
  const QIcon& EverySize() {
    if (!everySize_) {
      QIcon icon;
      for (const int size : kSizes) {
        icon.addPixmap(pixmap(QSize(size, size), QIcon::Normal, QIcon::Off));
      }
      everySize_ = icon;
    }
    return *everySize_;
  }

  QString resourcePath_;
  std::unique_ptr<QSvgRenderer> renderer_;
  QHash<int, QPixmap> drawn_;
  std::optional<QIcon> everySize_;
};

}  // namespace

QIcon SvgIcon(const QString& resourcePath) {
  // QIcon owns its engine.
  return QIcon(new SvgIconEngine(resourcePath));
}

}  // namespace pesolab
