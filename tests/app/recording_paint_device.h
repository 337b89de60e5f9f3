#pragma once

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>

// A paint device that keeps the text drawn on it, each run where the
// painter put it (in the painter's own coordinates), and draws nothing
// else. Its resolution is chosen, so that a printer can be played.
class RecordingPaintDevice : public QPaintDevice {
 public:
  struct Run {
    QPointF position;
    QString text;
  };

  RecordingPaintDevice(QSize size, int dpi) : size_(size), dpi_(dpi) {}
  ~RecordingPaintDevice() override {
    // A painter still open on the device must not reach a dead engine.
    if (paintingActive()) engine_.painter()->end();
  }

  const QList<Run>& runs() const { return engine_.runs; }
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmWidthMM: return qRound(size_.width() * 25.4 / dpi_);
      case PdmHeightMM: return qRound(size_.height() * 25.4 / dpi_);
      case PdmNumColors: return 0x7fffffff;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return dpi_;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QList<Run> runs;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& position, const QTextItem& item) override {
      runs.append({position, item.text()});
    }
    Type type() const override { return QPaintEngine::User; }
  };

  QSize size_;
  int dpi_;
  mutable Engine engine_;
};
