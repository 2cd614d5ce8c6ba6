/*
 * Stores the shared spark picture in the race state and centres its handle if it loaded.
 */
#include "race/particle.hpp"

#include "core/resource_loaders.hpp"
#include "race/race_state.hpp"

namespace race {

void TParticle::SetUpParticleImage() {
    platform::ImageRef& spark = Race().ImgSpark;
    spark = core::LoadImageFile("Media/Cars/Spark.png");
    if (spark) platform::MidHandleImage(spark);
}

}  // namespace race
