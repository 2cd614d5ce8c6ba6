/*
 * Makes PNG and JPEG files in memory, decodes or loads them, and checks the pixels both directly
 * and after drawing. Most cases share one strip of four coloured cells, so a wrong cell, frame or
 * mask shows up as a wrong colour. Embedded pictures are registered under a name first and then
 * loaded through an "incbin::" path. The canvas cases also cover what an image keeps when the
 * screen is replaced, and how images sharing textures stay apart.
 */
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <cstdio>

#include "graphics_canvas.hpp"
#include "image_png_writer.hpp"
#include "platform/draw.hpp"
#include "platform/embedded_files.hpp"
#include "platform/image_codecs.hpp"

using namespace platform;

namespace {

// A 4 by 1 strip of four cells of 2 by 2: red, green, blue, magenta.
Pixmap FourCells() {
    const std::uint32_t colours[4] = {MakeArgb(255, 0, 0), MakeArgb(0, 255, 0), MakeArgb(0, 0, 255),
                                      MakeArgb(255, 0, 255)};
    // x / 2 picks the cell: columns 0 and 1 are red, 2 and 3 green, 4 and 5 blue, 6 and 7 magenta.
    Pixmap strip(8, 2);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y) strip.WritePixel(x, y, colours[x / 2]);
    return strip;
}

// Encodes one colour with libjpeg into memory. JPEG is lossy, so callers compare the decoded
// colour with a tolerance.
png_fixture::Bytes SolidJpeg(int width, int height, int r, int g, int b) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which can already report
    // errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < width; ++x)
        row.insert(row.end(), {(unsigned char)r, (unsigned char)g, (unsigned char)b});
    // The same row serves for each line; jpeg_write_scanlines advances next_scanline, which ends
    // the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // out and size are final only after jpeg_finish_compress. The library allocated the buffer
    // with malloc and leaves it to the caller, so it is copied here and then freed.
    png_fixture::Bytes bytes(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

TEST(ImageDecoding, PngColoursArriveExactlyWhateverTheKindAndGamma) {
    Pixmap pixels(3, 1);
    pixels.WritePixel(0, 0, MakeArgb(12, 34, 56, 255));
    // Half transparent on purpose: colours multiplied by alpha on the way would no longer match.
    pixels.WritePixel(1, 0, MakeArgb(201, 1, 255, 128));
    pixels.WritePixel(2, 0, MakeArgb(0, 0, 0, 0));
    // A gamma chunk of 1.0/2.2 must not change the stored values.
    const png_fixture::Chunk gamma{"gAMA", {0, 0, 0xb1, 0x8f}};
    PixmapRef rgba = DecodePicture(png_fixture::Rgba(pixels, {gamma}));
    ASSERT_TRUE(rgba);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(rgba->ReadPixel(x, 0), pixels.ReadPixel(x, 0)) << x;

    // Indices 1, 0 swap the two entries, so the first pixel must take the second colour, (250,
    // 128, 7).
    PixmapRef palette = DecodePicture(png_fixture::Palette(2, 1, {1, 0}, {10, 20, 30, 250, 128, 7}, {gamma}));
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->ReadPixel(0, 0), MakeArgb(250, 128, 7));
    EXPECT_EQ(palette->ReadPixel(1, 0), MakeArgb(10, 20, 30));
}

// A loaded pixmap (a terrain map) decodes its file on first use: reads,
// writes and copies made before that see the picture.
TEST(ImageDecoding, LoadedPixmapsAreThePictureFromTheirFirstUse) {
    // Static, so the registered pointer stays valid after the test ends.
    static const png_fixture::Bytes strip = png_fixture::Rgba(FourCells());
    RegisterEmbeddedFile("Inc/test_map.png", strip.data(), strip.size());
    const PixmapRef map = LoadPixmap("incbin::Inc/test_map.png");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Width(), 8);
    EXPECT_EQ(map->Height(), 2);
    // Taken before any pixel has been read. It must still show red at (0, 0) after the original is
    // written to, so the two cannot share pixels.
    const Pixmap copy = *map;
    map->WritePixel(0, 0, MakeArgb(1, 2, 3));
    EXPECT_EQ(map->ReadPixel(0, 0), MakeArgb(1, 2, 3));
    EXPECT_EQ(map->ReadPixel(2, 1), MakeArgb(0, 255, 0));
    EXPECT_EQ(copy.ReadPixel(0, 0), MakeArgb(255, 0, 0));
    EXPECT_EQ(copy.Pixels()[7], MakeArgb(255, 0, 255));
    Pixmap target(2, 2);
    // Copies straight from a map whose pixels nobody has read yet. Column 4 is where the blue cell
    // starts.
    target.CopyFrom(*LoadPixmap("incbin::Inc/test_map.png"), 4, 0, 2, 2, 0, 0);
    EXPECT_EQ(target.ReadPixel(1, 1), MakeArgb(0, 0, 255));
}

TEST(ImageDecoding, JpegAndDamagedPictures) {
    PixmapRef jpeg = DecodePicture(SolidJpeg(16, 8, 200, 40, 90));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 16);
    EXPECT_EQ(jpeg->Height(), 8);
    EXPECT_TRUE(NearColour(jpeg->ReadPixel(5, 5), 0xc8285a, 4));

    png_fixture::Bytes cut = png_fixture::Rgba(FourCells());
    // Removes the 12-byte IEND chunk, the 4-byte CRC of IDAT and the last 4 bytes of its
    // compressed data.
    cut.resize(cut.size() - 20);
    EXPECT_FALSE(DecodePicture(cut));
    png_fixture::Bytes cut_jpeg = SolidJpeg(16, 8, 1, 2, 3);
    cut_jpeg.resize(cut_jpeg.size() / 3);
    EXPECT_FALSE(DecodePicture(cut_jpeg));
    EXPECT_FALSE(DecodePicture(png_fixture::Bytes{'G', 'I', 'F', '8', '9', 'a'}));
}

// A JPEG whose frame header claims the given width.
png_fixture::Bytes JpegClaimingWidth(int width) {
    png_fixture::Bytes jpeg = SolidJpeg(16, 8, 1, 2, 3);
    // Height sits at offsets 5 and 6 from the marker and width at 7 and 8, high byte first. The
    // pixel data still describes 16 columns, so the claimed width exists in the header alone.
    for (std::size_t at = 0; at + 8 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xff && jpeg[at + 1] == 0xc0) {  // SOF0: length, precision, height, width
            jpeg[at + 7] = std::uint8_t(width >> 8);
            jpeg[at + 8] = std::uint8_t(width);
            break;
        }
    }
    return jpeg;
}

TEST(ImageDecoding, PicturesLargerThanTheLimitAreRefusedBeforeTheirPixels) {
    struct Case {
        const char* what;
        png_fixture::Bytes bytes;
        bool decoded;
    };
    // The limit itself is allowed, and one pixel more on either side is refused. The PNGs are
    // complete files, so their size is the reason for the refusal.
    const Case cases[] = {
        {"PNG as wide as the limit", png_fixture::Rgba(Pixmap(kMaxPictureSide, 1)), true},
        {"PNG one pixel wider", png_fixture::Rgba(Pixmap(kMaxPictureSide + 1, 1)), false},
        {"PNG one pixel taller", png_fixture::Rgba(Pixmap(1, kMaxPictureSide + 1)), false},
        {"JPEG one pixel wider", JpegClaimingWidth(kMaxPictureSide + 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodePicture(c.bytes) != nullptr, c.decoded) << c.what;
}

TEST_F(Canvas, LoadsEmbeddedPicturesAndMasksOnlyAfterTheMaskColourIsSet) {
    // The only test that sets the mask colour: before it no colour is masked.
    static const png_fixture::Bytes strip = png_fixture::Rgba(FourCells());
    RegisterEmbeddedFile("Inc/test_cells.png", strip.data(), strip.size());
    const ImageRef before = LoadImage("incbin::Inc/test_cells.png");
    ASSERT_TRUE(before);
    SetMaskColor(255, 0, 255);
    const ImageRef masked = LoadImage("incbin::Inc/test_cells.png");
    // Passing FILTEREDIMAGE alone leaves masking out, so the magenta cell keeps alpha 255. In the
    // masked image the same pixel becomes 0, colour included.
    const ImageRef filtered = LoadImage("incbin::Inc/test_cells.png", FILTEREDIMAGE);
    ASSERT_TRUE(masked && filtered);
    EXPECT_EQ(ArgbAlpha(before->FramePixels(0).ReadPixel(7, 0)), 255);
    EXPECT_EQ(masked->FramePixels(0).ReadPixel(7, 0), 0u);
    EXPECT_EQ(masked->FramePixels(0).ReadPixel(0, 0), MakeArgb(255, 0, 0));
    EXPECT_EQ(ArgbAlpha(filtered->FramePixels(0).ReadPixel(7, 0)), 255);

    SetClsColor(0, 0, 90);
    Cls();
    DrawImage(masked, 10, 10);
    // Column 6 of the strip lands on x = 16. The clear colour shows through: 90 is 0x5a.
    EXPECT_EQ(Pixel(16, 10), 0x00005au);  // magenta became transparent
    EXPECT_EQ(Pixel(10, 10), 0xff0000u);
    EXPECT_FALSE(LoadImage("incbin::Inc/no_such.png"));
}

// A picture file's image keeps the file's bytes rather than its pixels, and
// decodes them again for each new screen and when its pixels are asked for,
// with the mask colour of the moment it was loaded.
TEST_F(Canvas, PictureFilesKeepTheirBytesAndDrawOnEveryNewScreen) {
    static const png_fixture::Bytes strip = png_fixture::Rgba(FourCells());
    RegisterEmbeddedFile("Inc/test_kept.png", strip.data(), strip.size());
    SetMaskColor(255, 0, 255);
    // Starts at cell 1 and takes three, so frames 0, 1 and 2 are green, blue and magenta.
    const ImageRef cells = LoadAnimImage("incbin::Inc/test_kept.png", 2, 2, 1, 3, MASKEDIMAGE);
    const ImageRef whole = LoadImage("incbin::Inc/test_kept.png", 0);
    ASSERT_TRUE(cells && whole);
    EXPECT_FALSE(cells->HoldsPixels());
    EXPECT_FALSE(whole->HoldsPixels());
    EXPECT_EQ(whole->Width(), 8);
    // Green is also the colour of frame 0. If decoding again used the present mask colour, that
    // frame would vanish on the screen.
    SetMaskColor(0, 255, 0);  // later images only

    for (int screen = 0; screen < 2; ++screen) {
        SCOPED_TRACE(screen == 0 ? "first screen" : "new screen");
        SetClsColor(0, 0, 90);
        Cls();
        for (int frame = 0; frame < 3; ++frame) DrawImage(cells, 10 + frame * 10, 10, frame);
        DrawImage(whole, 10, 30);
        EXPECT_EQ(Pixel(10, 10), 0x00ff00u);
        EXPECT_EQ(Pixel(20, 10), 0x0000ffu);
        EXPECT_EQ(Pixel(30, 10), 0x00005au) << "magenta was the mask colour at load";
        EXPECT_EQ(Pixel(16, 30), 0xff00ffu);
        EXPECT_FALSE(cells->HoldsPixels()) << "the texture holds them";
        // Closing the graphics forces the next pass to draw from the kept file bytes on a new
        // screen.
        CloseGraphics();
        ASSERT_TRUE(OpenOffscreen(64, 64));
    }
    EXPECT_EQ(cells->FramePixels(0).ReadPixel(1, 1), MakeArgb(0, 255, 0));
    EXPECT_EQ(cells->FramePixels(2).ReadPixel(0, 0), 0u);
    EXPECT_TRUE(cells->HoldsPixels()) << "pixels handed out are kept";
    // Puts magenta back, so green does not remain the mask colour.
    SetMaskColor(255, 0, 255);
}

TEST_F(Canvas, StripFramesAreCutInOrderFromTheFirstCell) {
    const ImageRef frames = LoadAnimImage(FourCells(), 2, 2, 1, 3, 0);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->Frames(), 3);
    EXPECT_EQ(frames->Width(), 2);
    const std::uint32_t expected[3] = {0x00ff00, 0x0000ff, 0xff00ff};
    for (int frame = 0; frame < 3; ++frame) {
        DrawImage(frames, 10 + frame * 10, 10, frame);
        EXPECT_EQ(Pixel(11 + frame * 10, 11), expected[frame]) << frame;
    }
    DrawImage(frames, 50, 50, 3);  // no such frame: nothing
    EXPECT_EQ(Pixel(50, 50), 0u);
    // Cells 2, 3 and 4 are asked for, but the strip ends at cell 3. The load fails as a whole
    // instead of returning fewer frames.
    EXPECT_FALSE(LoadAnimImage(FourCells(), 2, 2, 2, 3, 0));  // only two cells from the third
    // A grid of cells runs left to right, then down.
    Pixmap grid(4, 4);
    // In a grid two cells wide, cell 2 is the first of the second row, so its top left pixel is
    // (0, 2).
    grid.WritePixel(0, 2, MakeArgb(9, 9, 9));
    const ImageRef cells = LoadAnimImage(grid, 2, 2, 0, 4, 0);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->FramePixels(2).ReadPixel(0, 0), MakeArgb(9, 9, 9));
}

TEST_F(Canvas, SubRectanglesStretchAndMirror) {
    const ImageRef strip = LoadImage(FourCells(), 0);
    // Cells 1 and 2 (green, blue) stretched to 20 by 10.
    DrawSubImageRect(strip, 0, 0, 20, 10, 2, 0, 4, 2);
    EXPECT_EQ(Pixel(2, 5), 0x00ff00u);
    EXPECT_EQ(Pixel(17, 5), 0x0000ffu);
    // Each source column is 5 pixels wide here, so the colours meet at x = 10. Mirrored, blue
    // fills 0 to 9 and green 10 to 19.
    DrawSubImageRect(strip, 0, 20, 20, 10, 2, 0, 4, 2, 0, MIRROR_X);
    EXPECT_EQ(Pixel(2, 25), 0x0000ffu);
    EXPECT_EQ(Pixel(17, 25), 0x00ff00u);
    // The whole image stretched into a rectangle.
    DrawImageRect(strip, 0, 40, 40, 4);
    EXPECT_EQ(Pixel(2, 41), 0xff0000u);
    EXPECT_EQ(Pixel(37, 41), 0xff00ffu);
}

TEST_F(Canvas, GrabbedImagesHoldTheScreenAndLockedPixelsShowAfterUnlock) {
    SetColor(0, 200, 0);
    DrawRect(4, 4, 4, 4);
    const ImageRef grabbed = CreateImage(8, 8, 1, 0);
    GrabImage(grabbed, 0, 0);
    Cls();
    // Images are tinted by the current colour; with (0, 200, 0) still set, the grabbed green would
    // be darkened.
    SetColor(255, 255, 255);
    DrawImage(grabbed, 30, 30);
    EXPECT_EQ(Pixel(35, 35), 0x00c800u);
    EXPECT_EQ(Pixel(31, 31), 0x000000u);

    Pixmap& pixels = LockImage(grabbed);
    pixels.WritePixel(1, 1, MakeArgb(1, 2, 3));
    UnlockImage(grabbed);
    // The image has been drawn once already, so this fails if the draw reuses the earlier texture
    // contents.
    DrawImage(grabbed, 30, 30);
    EXPECT_EQ(Pixel(31, 31), 0x010203u);
}

// Small images share textures; a page that fills up opens another, and a
// place given back is reused without touching its neighbours.
TEST_F(Canvas, ManySmallImagesKeepTheirOwnPixels) {
    std::vector<ImageRef> images;
    // The index is coded in the colour, so each image is distinct: 1099 = 4 * 256 + 75 gives (75,
    // 4, 7).
    for (int i = 0; i < 1100; ++i) images.push_back(SolidImage(64, 64, MakeArgb(i & 255, i >> 8, 7)));
    auto check = [&](int index) {
        Cls();
        DrawImage(images[index], 0, 0);
        return Pixel(32, 32);
    };
    for (int index : {0, 1, 899, 1099})
        EXPECT_EQ(check(index), MakeArgb(index & 255, index >> 8, 7) & 0xffffff);
    for (int i = 100; i < 200; ++i) images[i] = SolidImage(60, 60, MakeArgb(1, 2, 3));  // the old ones go
    for (int i = 200; i < 300; ++i) images[i] = SolidImage(64, 64, MakeArgb(200, 1, 9));
    for (int i : {100, 199}) EXPECT_EQ(check(i), 0x010203u);
    // 99 and 300 border the replaced range 100 to 299, where a write spilling over into a
    // neighbour would be likeliest to show.
    for (int i : {99, 250, 300, 1099})
        EXPECT_EQ(check(i),
                  (i >= 200 && i < 300 ? MakeArgb(200, 1, 9) : MakeArgb(i & 255, i >> 8, 7)) & 0xffffff);
}

}  // namespace
