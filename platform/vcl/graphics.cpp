#include "platform/vcl/graphics.h"

#include "platform/sys/resources.h"

#include <QImage>

namespace platform {

TGraphic::TGraphic() : image_(std::make_unique<QImage>()) {}
TGraphic::~TGraphic() = default;

int TGraphic::Width() const { return image_->width(); }
int TGraphic::Height() const { return image_->height(); }
bool TGraphic::Empty() const { return image_->isNull(); }
const QImage& TGraphic::Image() const { return *image_; }
void TGraphic::SetImage(const QImage& image) { *image_ = image; }

void TJPEGImage::LoadFromBytes(const std::string& bytes) {
    // Only JPEG data will do, as the stored picture's class says: the
    // format is not guessed from the bytes.
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "JPEG"))
        throw EInvalidGraphic("JPEG error: the picture's data cannot be read");
    SetImage(image);
}

void TJPEGImage::LoadFromResource(const std::string& name) { LoadFromBytes(std::string(ResourceData(name))); }

void TPicture::SetGraphic(std::shared_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    if (OnChange) OnChange();
}

} // namespace platform
