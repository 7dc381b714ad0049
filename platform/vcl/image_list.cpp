#include "platform/vcl/image_list.h"

#include "platform/sys/resources.h"

#include <QImage>
#include <QPixmap>

namespace platform {

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}
TImageList::~TImageList() = default;

void TImageList::AddFromResource(const std::string& name) {
    const std::string_view bytes = ResourceData(name);
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    if (!image.isNull() && image.size() != QSize(width_, height_))
        image = image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    images_.push_back(std::make_unique<QImage>(image));
}

QPixmap TImageList::Pixmap(int index) const {
    if (index < 0 || index >= Count()) return QPixmap();
    return QPixmap::fromImage(*images_[static_cast<std::size_t>(index)]);
}

} // namespace platform
