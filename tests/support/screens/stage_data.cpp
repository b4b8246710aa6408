/*
 * Points a stage's container at private folders and in-memory secrets, and paints artwork for its
 * servers. giveStageItsOwnData builds on giveStageItsOwnFolders; call either before anything reads
 * the providers it overrides.
 */
#include "support/screens/stage_data.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "data/credentials/memory_secret_store.h"
#include "data/providers/core_providers.h"
#include "support/screen_stage.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
QString giveStageItsOwnFolders(ScreenStage& stage) {
  const QTemporaryDir& data = stage.makeDataFolder();
  const QString support = data.filePath(u"support"_s);
  // Only the support folder is made here; the temporary one is merely named.
  QDir().mkpath(support);
  stage.providers().override(platformFoldersProvider,
                             std::make_shared<PlatformFolders>(PlatformFolders{
                                 .applicationSupport = support,
                                 .temporary = data.filePath(u"temporary"_s),
                             }));
  return support;
}

QString giveStageItsOwnData(ScreenStage& stage) {
  const QString support = giveStageItsOwnFolders(stage);
  stage.providers().override(secretStoreProvider,
                             std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
  return support;
}

QByteArray artworkJpeg(QSize size, const QColor& sky, const QColor& ground) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, size.width() * 0.4, size.height());
  gradient.setColorAt(0, sky);
  gradient.setColorAt(1, ground);
  painter.fillRect(image.rect(), gradient);
  painter.setBrush(QColor(0xFF, 0xD5, 0x8A));
  painter.setPen(Qt::NoPen);
  // The shorter side sizes the sun, so it stays round in any format: 400 by 600 gives a radius of
  // 64.
  const qreal unit = std::min(size.width(), size.height());
  painter.drawEllipse(QPointF(size.width() * 0.65, size.height() * 0.42), unit * 0.16, unit * 0.16);
  painter.setBrush(QColor(0x0B, 0x0B, 0x12));
  // The ground starts at 60% of the height. The sun reaches down to 58% at most (0.42 + 0.16), so
  // it never touches the horizon.
  painter.drawRect(QRectF(0, size.height() * 0.6, size.width(), size.height() * 0.4));
  // Painting has to end before the image is encoded.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes;
}

}  // namespace zelvo::testing
