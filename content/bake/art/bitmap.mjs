import sharp from 'sharp';

// Many small pictures are baked side by side, so the library's own threads and cache would only get in the way.
sharp.concurrency(1);
sharp.cache(false);

const FAINTEST_VISIBLE = 6;

/** Straight-alpha RGBA pixels. */
export class Bitmap {
  constructor(width, height, data = new Uint8ClampedArray(width * height * 4)) {
    Object.assign(this, { width, height, data });
  }

  static async from(image) {
    const { data, info } = await image.ensureAlpha().raw().toBuffer({ resolveWithObject: true });
    return new Bitmap(info.width, info.height, new Uint8ClampedArray(data));
  }

  image() {
    return sharp(this.data, { raw: { width: this.width, height: this.height, channels: 4 } });
  }

  async resized(width, height) {
    if (width === this.width && height === this.height) return this;
    return Bitmap.from(this.image().resize(width, height, { fit: 'fill', kernel: 'cubic' }));
  }

  /** Draws another bitmap over this one, its centre (dx, dy) from ours. */
  draw(other, dx = 0, dy = 0) {
    const left = Math.round((this.width - other.width) / 2 + dx);
    const top = Math.round((this.height - other.height) / 2 + dy);
    const [from, to] = [other.data, this.data];
    for (let y = Math.max(0, -top); y < Math.min(other.height, this.height - top); y++) {
      for (let x = Math.max(0, -left); x < Math.min(other.width, this.width - left); x++) {
        const i = (y * other.width + x) * 4;
        const over = from[i + 3];
        if (over === 0) continue;
        const o = ((y + top) * this.width + x + left) * 4;
        const under = to[o + 3] * (1 - over / 255);
        for (let c = 0; c < 3; c++) to[o + c] = (from[i + c] * over + to[o + c] * under) / (over + under);
        to[o + 3] = over + under;
      }
    }
    return this;
  }

  padded(margin) {
    return new Bitmap(this.width + 2 * Math.ceil(margin), this.height + 2 * Math.ceil(margin)).draw(this);
  }

  /** The box of what can be seen, measured from the centre. */
  bounds() {
    const { width, height, data } = this;
    let [left, top, right, bottom] = [width, height, 0, 0];
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        if (data[(y * width + x) * 4 + 3] < FAINTEST_VISIBLE) continue;
        left = Math.min(left, x);
        right = Math.max(right, x + 1);
        top = Math.min(top, y);
        bottom = y + 1;
      }
    }
    if (right === 0) return { left: -1, top: -1, right: 1, bottom: 1 };
    return { left: left - width / 2, top: top - height / 2, right: right - width / 2, bottom: bottom - height / 2 };
  }

  /** Gives clear pixels the colour of a visible neighbour, or filtering would draw a dark fringe around the shape. */
  bleedEdges() {
    const { width, data } = this;
    const row = width * 4;
    const neighbours = [-4, 4, -row, row, -row - 4, -row + 4, row - 4, row + 4];
    for (let i = 0; i < data.length; i += 4) {
      if (data[i + 3] > 0) continue;
      for (const step of neighbours) {
        if (i + step < 0 || i + step >= data.length || data[i + step + 3] === 0) continue;
        data.copyWithin(i, i + step, i + step + 3);
        break;
      }
    }
    return this;
  }
}
